/*
 * Builds, once, the table of every editor's pick buttons: fixed rows, one position row per partner
 * kind, and the rows each record kind declares. An editor's listed buttons are wired to the picker
 * by matching the editor's object name. The table is a function-local static, built on first use
 * and shared afterwards.
 */
#include "CodePickButtons.h"

#include "CodePick.h"

#include "db/PartnerKinds.h"
#include "db/RecordKinds.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QWidget>

const std::vector<CodePickButton> &CodePickButtons::all()
{
    // A hint left empty is "增加" + the caption.
    auto row = [](const char *window, const char *button, const char *key, const char *caption,
                  const char *target, const char *hint = "") {
        // Captions and hints can be Chinese, so they are read as UTF-8, while object names and
        // keys are read as Latin-1.
        const QString text = QString::fromUtf8(caption);
        const QString given = QString::fromUtf8(hint);
        return CodePickButton{
            QString::fromLatin1(window), QString::fromLatin1(button),
            QString::fromLatin1(key),    text,
            QString::fromLatin1(target), given.isEmpty() ? QStringLiteral("增加") + text : given};
    };
    // The lambda runs once, during the static's initialization, and the captured row helper is
    // used only inside it.
    static const std::vector<CodePickButton> buttons = [&row] {
        std::vector<CodePickButton> rows = {
            row("TfrmEmpEdit", "sbDept", "dept", "部门资料", "cbbDept", "增加部门"),
            row("TfrmEmpEdit", "sbXueLI", "xueli", "学历资料", "cbbXueLI", "增加学历"),
            row("TfrmEmpEdit", "sbZJcltype", "zjcltype", "准驾车型资料", "cbbZJcltype"),
            row("TfrmEmpEdit", "sbJSnl", "jsnl", "驾龄资料", "cbbJSnl"),
            row("TfrmCARedit", "sbPinPai", "pinpai", "车辆品牌资料", "cbbPinPai"),
            row("TfrmCARedit", "sbType", "cltype", "车辆类型资料", "cbbType"),
            row("TfrmCARedit", "sbYanSE", "yanse", "颜色资料", "cbbYanSE"),
            row("TfrmCARedit", "sbGSoffice", "gsoffice", "归属单位资料", "cbbGSoffice"),
            row("TfrmWXplanEdit", "sbWXtype", "wxtype", "维修类型资料", "cbbWXtype"),
            row("TfrmWXplanEdit", "sbCLtype", "cltype", "车辆类型资料", "cbbCLtype"),
        };
        // The partner editors' position button and the record editors' buttons are rows of
        // their kinds.
        for (const PartnerKind &kind : PartnerKinds::all())
            rows.push_back({kind.editorClass(), QStringLiteral("sbZWname"),
                            QStringLiteral("zwname"), QStringLiteral("职务资料"),
                            QStringLiteral("cbbZWname"), kind.positionHint});
        // Record kinds add their buttons in the order they list them. Their hint comes from
        // b.hint(), not from the row helper's default.
        for (const RecordKind &kind : RecordKinds::all())
            for (const RecordPickButton &b : kind.pickButtons)
                rows.push_back(
                    {kind.editorClass(), b.button, b.codeType, b.caption, b.target, b.hint()});
        return rows;
    }();
    return buttons;
}

int CodePickButtons::connectAll(QWidget *editor)
{
    if (!editor)
        return 0;
    int wired = 0;
    for (const CodePickButton &entry : all()) {
        // Rows for other editors are skipped, so a shared button name such as sbDept is matched
        // only within its own window.
        if (entry.window != editor->objectName())
            continue;
        auto *button = editor->findChild<QAbstractButton *>(entry.button);
        auto *target = editor->findChild<QComboBox *>(entry.target);
        // A missing button or drop-down is reported and skipped, and only wired rows are counted.
        // Example: with three rows listed and one drop-down renamed, the result is 2.
        if (!button || !target) {
            qWarning("%s: pick button %s or drop-down %s is missing", qPrintable(entry.window),
                     qPrintable(entry.button), qPrintable(entry.target));
            continue;
        }
        connectCodePickButton(button, entry.key, entry.caption, target, entry.hint);
        ++wired;
    }
    return wired;
}
