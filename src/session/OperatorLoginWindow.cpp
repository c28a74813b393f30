/*
 * Asks for an operator name and password in a fixed-size dialog and starts the session when
 * LoginAttempts accepts them. The name box is filled from OperList and preset to the last operator
 * kept in the settings, which also decides where the focus starts. btnOkClick maps each outcome of
 * m_attempts.check to a message, then either stays open, starts the session and closes as
 * accepted, or closes as refused. The way the window ended is kept in m_ending, set only by leave.
 * closeEvent and reject refuse to close while it is still Open, so ShowLogin returns true only
 * after a login.
 */
#include "OperatorLoginWindow.h"

#include "Session.h"

#include "app/Globals.h"
#include "app/Messages.h"
#include "app/Settings.h"
#include "widgets/EnterMovesFocus.h"
#include "widgets/PickList.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

// All sizes are in pixels. The banner, the instruction and every field are placed with absolute
// geometry inside this client area.
constexpr int ClientWidth = 338;
constexpr int ClientHeight = 223;
constexpr int BannerHeight = 56;

// The banner across the top: a light band the blue instruction reads well on.
QPixmap bannerPicture()
{
    // The gradient runs diagonally from the top-left to the bottom-right corner. A darker line on
    // the banner's last pixel row separates it from the fields below.
    QPixmap picture(ClientWidth, BannerHeight);
    QPainter painter(&picture);
    QLinearGradient band(0, 0, ClientWidth, BannerHeight);
    band.setColorAt(0, QColor(235, 244, 255));
    band.setColorAt(1, QColor(198, 222, 250));
    painter.fillRect(picture.rect(), band);
    painter.setPen(QColor(150, 185, 230));
    painter.drawLine(0, BannerHeight - 1, ClientWidth, BannerHeight - 1);
    return picture;
}

} // namespace

// With CustomizeWindowHint and only the title hint, the frame offers no close button or system
// menu.
OperatorLoginWindow::OperatorLoginWindow(LoginMode mode, SessionView *view, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_attempts(mode),
      m_view(view)
{
    setObjectName(QStringLiteral("TfrmOperLogin"));
    setWindowTitle(Caption);
    setFixedSize(ClientWidth, ClientHeight);

    auto *banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("imgBanner"));
    banner->setPixmap(bannerPicture());
    banner->setGeometry(0, 0, ClientWidth, BannerHeight);

    auto *instruction = new QLabel(Instruction, this);
    instruction->setObjectName(QStringLiteral("lblInstruction"));
    instruction->setWordWrap(true);
    QFont songti(QStringLiteral("宋体"));
    songti.setPixelSize(14);
    instruction->setFont(songti);
    QPalette blue = instruction->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    instruction->setPalette(blue);
    // The label is laid over the banner picture, 6 pixels down and 12 in from each side, so the
    // wrapped text stays inside the band.
    instruction->setGeometry(12, 6, ClientWidth - 24, BannerHeight - 8);

    auto *nameLabel = new QLabel(QStringLiteral("姓  名："), this);
    nameLabel->setGeometry(48, 78, 64, 24);
    cbbOperName = new QComboBox(this);
    cbbOperName->setObjectName(QStringLiteral("cbbOperName"));
    cbbOperName->setEditable(true);
    // NoInsert keeps typed names out of the list. The edit text as typed is what the check
    // receives.
    cbbOperName->setInsertPolicy(QComboBox::NoInsert);
    cbbOperName->setGeometry(112, 78, 170, 24);
    nameLabel->setBuddy(cbbOperName);

    auto *passwordLabel = new QLabel(QStringLiteral("密  码："), this);
    passwordLabel->setGeometry(48, 116, 64, 24);
    edtPassWord = new QLineEdit(this);
    edtPassWord->setObjectName(QStringLiteral("edtPassWord"));
    edtPassWord->setEchoMode(QLineEdit::Password);
    edtPassWord->setGeometry(112, 116, 170, 24);
    passwordLabel->setBuddy(edtPassWord);

    btnOk = new QPushButton(QStringLiteral("确定"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(88, 170, 75, 28);
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(182, 170, 75, 28);
    // Enter moves the focus, so no button may take it as the default.
    btnOk->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    // Tab order runs from 确定 to 取消, then the password, then the name.
    setTabOrder(btnOk, btnCancel);
    setTabOrder(btnCancel, edtPassWord);
    setTabOrder(edtPassWord, cbbOperName);

    connect(btnOk, &QPushButton::clicked, this, &OperatorLoginWindow::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &OperatorLoginWindow::btnCancelClick);
    // With a name filled in, Enter in the password logs in: the remembered name would otherwise
    // take two more Enters (back to the name, on to 确定).
    EnterMovesFocus::install(this, {edtPassWord});
    // An empty or blank-only name sends the focus back to the name box. This avoids a check that
    // could only answer NoName.
    connect(edtPassWord, &QLineEdit::returnPressed, this, [this] {
        if (cbbOperName->currentText().trimmed().isEmpty())
            cbbOperName->setFocus();
        else
            btnOkClick();
    });

    // Blank names are skipped. The remembered name is then put into the edit text even when it is
    // no longer in the list.
    FillPickList(QStringLiteral("select F_name from OperList where F_name <> '' "), cbbOperName);
    cbbOperName->setCurrentText(Settings::program().text(Setting::LastOperator));

    // The last operator is usually the next one: start in the password then.
    if (cbbOperName->currentText().trimmed().isEmpty())
        cbbOperName->setFocus();
    else
        edtPassWord->setFocus();

    // The window is centred on the primary screen's available area. Without a screen, it keeps its
    // default place.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void OperatorLoginWindow::btnOkClick()
{
    // Every outcome ends the handler. A missing or unknown name returns the focus to the name, a
    // wrong password keeps the window open for another try, and only Accepted and Refused close
    // it.
    switch (m_attempts.check(cbbOperName->currentText(), edtPassWord->text())) {
    case LoginAttempts::Outcome::NoName:
        ShowMess(this, NoNameMessage, MessageKind::Information);
        cbbOperName->setFocus();
        return;
    case LoginAttempts::Outcome::UnknownOperator:
        ShowMess(this, UnknownMessage, MessageKind::Information);
        cbbOperName->setFocus();
        return;
    case LoginAttempts::Outcome::Accepted:
        // The session starts before the window closes, under the name as typed. StartSession trims
        // it.
        Session::StartSession(cbbOperName->currentText(), m_view);
        leave(Ending::LoggedIn);
        return;
    case LoginAttempts::Outcome::WrongPassword:
        ShowMess(this, WrongPasswordMessage, MessageKind::Information);
        return;
    case LoginAttempts::Outcome::Refused:
        ShowMess(this,
                 mode() == LoginMode::FirstLogin ? IllegalOperatorMessage : ChangeFailedMessage,
                 MessageKind::Error);
        leave(Ending::Refused);
        return;
    }
}

void OperatorLoginWindow::btnCancelClick()
{
    leave(Ending::Cancelled);
}

void OperatorLoginWindow::leave(Ending ending)
{
    // The ending is recorded so that ending() reports it after exec returns. Only LoggedIn maps to
    // Accepted.
    m_ending = ending;
    done(ending == Ending::LoggedIn ? QDialog::Accepted : QDialog::Rejected);
}

void OperatorLoginWindow::closeEvent(QCloseEvent *event)
{
    // Alt+F4 and the like: only the buttons leave this window.
    if (m_ending == Ending::Open)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void OperatorLoginWindow::reject()
{
    // Esc is swallowed like Alt+F4.
    if (m_ending != Ending::Open)
        QDialog::reject();
}

// The answer comes from ending(), not from exec's return value, so only a completed login counts.
bool ShowLogin(LoginMode mode, SessionView *view, QWidget *parent)
{
    OperatorLoginWindow window(mode, view, parent);
    window.exec();
    return window.ending() == OperatorLoginWindow::Ending::LoggedIn;
}
