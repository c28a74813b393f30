/*
 * Shows the company's information fields on two tab pages and loads, clears and saves them through
 * CompanyInfo on the program's database connection. The constructor builds one input per entry of
 * CompanyInfo::fields() and appends each to m_inputs, so an input's index in m_inputs is its
 * field's index, and CompanyInfo::HomePage and CompanyInfo::Email are used as such indexes.
 * LoadData and btnSaveClick move the whole list of texts in that order. Double clicks on the home
 * page and e-mail inputs reach the window through eventFilter.
 */
#include "CompanyInfoWindow.h"

#include "app/CompanyInfo.h"
#include "app/DataModule.h"
#include "app/InputMethod.h"
#include "app/Messages.h"
#include "app/Platform.h"
#include "widgets/EnterMovesFocus.h"
#include "widgets/NamedButton.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Puts text into either kind of input the window builds; any other widget is left unchanged.
void setInput(QWidget *input, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(input))
        edit->setText(text);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(input))
        memo->setPlainText(text);
}

// Reads either kind of input; any other widget gives an empty string.
QString textOf(const QWidget *input)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(input))
        return edit->text();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(input))
        return memo->toPlainText();
    return {};
}

} // namespace

CompanyInfoWindow::CompanyInfoWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmUserInfo"));
    setWindowTitle(Caption);
    resize(461, 319);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    // field.page indexes this array, so every field's page must be 0 or 1.
    QFormLayout *forms[2];
    const QString titles[2] = {QStringLiteral("主要资料"), QStringLiteral("其他资料")};
    for (int p = 0; p < 2; ++p) {
        auto *page = new QWidget(m_pages);
        forms[p] = new QFormLayout(page);
        m_pages->addTab(page, titles[p]);
    }
    // The order of fields() fixes the order of m_inputs, of values() and of what LoadData expects.
    for (const CompanyInfo::Field &field : CompanyInfo::fields()) {
        QWidget *page = m_pages->widget(field.page);
        QWidget *input = field.memo ? static_cast<QWidget *>(new QPlainTextEdit(page))
                                    : static_cast<QWidget *>(new QLineEdit(page));
        input->setObjectName(QString::fromLatin1(field.control));
        forms[field.page]->addRow(QString::fromUtf8(field.label), input);
        m_inputs << input;
    }
    // These two indexes must be valid positions in fields(), or at() fails here.
    m_inputs.at(CompanyInfo::HomePage)->installEventFilter(this);
    m_inputs.at(CompanyInfo::Email)->installEventFilter(this);

    struct Button {
        const char *name;
        const char *caption;
        void (CompanyInfoWindow::*click)();
    };
    const Button buttons[] = {
        {"btnClear", "重填", &CompanyInfoWindow::btnClearClick},
        {"btnEdit", "修改", &CompanyInfoWindow::LoadData},
        {"btnSave", "保存", &CompanyInfoWindow::btnSaveClick},
        {"btnClose", "关闭", nullptr},
    };
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (const Button &b : buttons) {
        QPushButton *button =
            namedButton(QString::fromLatin1(b.name), QString::fromUtf8(b.caption), this);
        // A button with no handler closes the dialog without saving.
        if (b.click)
            connect(button, &QPushButton::clicked, this, b.click);
        else
            connect(button, &QPushButton::clicked, this, &QDialog::reject);
        row->addWidget(button);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(row);

    EnterMovesFocus::install(this);
    ApplyInputMethod(this);
    // The inputs are filled before the window is first shown; a failed load leaves them empty and
    // reports the error.
    LoadData();
}

QString CompanyInfoWindow::inputText(int field) const
{
    return textOf(m_inputs.at(field));
}

QStringList CompanyInfoWindow::values() const
{
    QStringList texts;
    for (int i = 0; i < m_inputs.size(); ++i)
        texts << inputText(i);
    return texts;
}

void CompanyInfoWindow::LoadData()
{
    QStringList stored;
    // On failure no input is touched, so 修改 leaves what was typed in place.
    if (!CompanyInfo::load(dm().db(), &stored)) {
        ShowMess(this, DataModule::OpenFailed, MessageKind::Error);
        return;
    }
    // value(i) gives an empty string when fewer texts are stored than there are inputs, so such
    // inputs are emptied.
    for (int i = 0; i < m_inputs.size(); ++i)
        setInput(m_inputs.at(i), stored.value(i));
}

void CompanyInfoWindow::btnClearClick()
{
    for (QWidget *input : std::as_const(m_inputs))
        setInput(input, QString());
}

// The window stays open after saving, whether the save worked or not.
void CompanyInfoWindow::btnSaveClick()
{
    if (!CompanyInfo::save(dm().db(), values())) {
        ShowMess(this, DataModule::SaveFailed, MessageKind::Error);
        return;
    }
    ShowMess(this, Saved, MessageKind::Information);
}

void CompanyInfoWindow::edtHomepageDblClick()
{
    const QUrl url = CompanyInfo::homePageUrl(inputText(CompanyInfo::HomePage));
    // An empty URL, as homePageUrl or mailUrl may give for unusable text, opens nothing.
    if (!url.isEmpty())
        platform().openUrl(url);
}

void CompanyInfoWindow::edtEmailDblClick()
{
    const QUrl url = CompanyInfo::mailUrl(inputText(CompanyInfo::Email));
    if (!url.isEmpty())
        platform().openUrl(url);
}

bool CompanyInfoWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_inputs.at(CompanyInfo::HomePage))
            edtHomepageDblClick();
        else if (watched == m_inputs.at(CompanyInfo::Email))
            edtEmailDblClick();
    }
    // The base result is returned even after a double click is handled, so the input still gets
    // its own double-click behaviour.
    return QDialog::eventFilter(watched, event);
}
