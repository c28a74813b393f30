/*
 * Plans SQL through the open connection; a closed database or any reported error fills error, and
 * a reported error also clears steps.
 */
#include "QueryPlan.h"

#include "Connection.h"

QueryPlan QueryPlan::of(Db &db, const QString &sql, const SqlParams &params)
{
    QueryPlan plan;
    if (!db.isOpen()) {
        plan.error = QStringLiteral("database is not open");
        return plan;
    }
    plan.steps = db.connection()->plan(sql, params, &plan.error);
    plan.ok = plan.error.isEmpty();
    if (!plan.ok)
        plan.steps.clear();
    return plan;
}
