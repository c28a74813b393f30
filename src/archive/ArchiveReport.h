#pragma once
#include "output/ReportData.h"

class DataGrid;
class DetailPages;

// The data sets the vehicle archive offers its report template "frCarMan": the vehicles as the
// default set and as "frxMain" (the current vehicle is the master record), each record page's
// records of the current vehicle as "frxDetail1" ... "frxDetail11", and the page on show also as
// "frxDetail", so that one template prints whichever page the operator looks at. A page is read
// only when the template names it. Every set carries its grid's columns.
namespace ArchiveReport {

inline const QString TemplateName = QStringLiteral("frCarMan");
inline const QString MasterSet = QStringLiteral("frxMain");
inline const QString DetailSet = QStringLiteral("frxDetail");

ReportData data(DataGrid *vehicles, DetailPages *pages, ReportValueProvider *provider);

} // namespace ArchiveReport
