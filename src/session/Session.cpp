/*
 * Starts an operator's session. It records the trimmed name, derives the units the operator may
 * see and installs the matching office filter, logs the login, loads the company name, key values
 * and formats, and finally applies permissions to the view, if one is given. Permissions are the
 * subset of the view's codes that the data module grants, with every code granted to the admin
 * name.
 */
#include "Session.h"

#include "SessionView.h"
#include "app/OfficeFilters.h"

#include "app/CustomSettings.h"
#include "app/DataModule.h"
#include "app/Globals.h"
#include "app/Messages.h"
#include "app/Platform.h"
#include "app/Settings.h"

namespace {

const QString LoggedIn = QStringLiteral("操作员登录成功！");

void loadKeyValues()
{
    // The table is cleared first, so a failed or short query leaves blanks rather than earlier
    // values. Slot 0 stays empty, row n fills slot n+1, and filling stops at the array's end.
    Globals::KeyValues.fill(QString());
    DataSet rows;
    if (!dm().OpenQuery(QStringLiteral("select * from KeyValue order by F_ID"), rows))
        return;
    const int value = rows.fieldIndex(u"F_Value");
    for (int row = 0; row < rows.rowCount() && row + 1 < int(Globals::KeyValues.size()); ++row)
        Globals::KeyValues[std::size_t(row + 1)] = value < 0 ? QString() : rows.text(row, value);
}

} // namespace

bool Session::isAdministrator(const QString &operatorName)
{
    // Case and surrounding blanks are ignored, so " Admin " counts.
    return operatorName.trimmed().toLower() == QLatin1String("admin");
}

QSet<QString> Session::grantedCodes(const QStringList &codes)
{
    QSet<QString> granted;
    const bool all = isAdministrator(Globals::CurrentOperator);
    for (const QString &code : codes) {
        if (all || dm().HasPermission(code))
            granted.insert(code);
    }
    return granted;
}

void Session::SetLimits(SessionView &view)
{
    view.applyPermissions(grantedCodes(view.permissionCodes()));
}

void Session::StartSession(const QString &typedName, SessionView *view)
{
    Globals::CurrentOperator = typedName.trimmed();
    Settings::program().setText(Setting::LastOperator, Globals::CurrentOperator);

    const QueryResult units = dm().db().query(
        QStringLiteral("select F_clFlag, F_carS from OperList where F_name = :name"),
        {{QStringLiteral("name"), Globals::CurrentOperator}});
    if (!units.ok)
        ShowMess(DataModule::OperationFailed, MessageKind::Error);
    const bool found = units.ok && units.rows.rowCount() > 0;
    // A failed read restricts to no unit rather than lifting the restriction.
    const int clFlag = found ? int(units.rows.integer(0, 0)) : units.ok ? 0 : 1;
    const QString stored = found ? units.rows.text(0, 1) : QString();
    // The global office list and the installed filter are both derived from the same flag and
    // stored text.
    Globals::OperatorOffices = OfficeFilters::effectiveList(clFlag, stored);
    OfficeFilters::forOperator(clFlag, stored).install();

    dm().WriteLog(LoggedIn);

    Globals::CompanyName = dm().QueryString(QStringLiteral("select f_code from SysInfo"));
    loadKeyValues();
    CustomSettings::installFormats();

    // Without a view, only the globals, the settings and the log change.
    if (view) {
        SetLimits(*view);
        view->showSession(Globals::CurrentOperator, platform().now());
    }
}
