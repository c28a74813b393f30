#pragma once
// The owning-unit restriction of an operator in the session globals, as a login sets it, for as
// long as this object lives. Header-only, shared with benchmarks/.
#include "app/Globals.h"
#include "app/OfficeFilters.h"

namespace harness {

class OperatorUnits {
public:
    // `stored` as in OperList.F_carS: 'A','B'.
    explicit OperatorUnits(const QString &stored)
    {
        OfficeFilters::fromStoredList(stored).install();
    }
    ~OperatorUnits() { OfficeFilters().install(); }
    OperatorUnits(const OperatorUnits &) = delete;
    OperatorUnits &operator=(const OperatorUnits &) = delete;
};

} // namespace harness
