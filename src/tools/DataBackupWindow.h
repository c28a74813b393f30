#pragma once
#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QPushButton;

// TFrmDataBack: the backup folder and the automatic backup mode, a backup by hand with the offer
// to compact, and a restore from a backup file. The work is done by DatabaseBackup and
// DatabaseRestore on the connection the program works on; this window asks the questions and
// shows what came back.
class DataBackupWindow : public QDialog {
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("系统备份及恢复");
    static inline const QString RestoringCaption = QStringLiteral("正在恢复数据....");
    static inline const QString RestoredCaption = QStringLiteral("数据备份及恢复");
    static inline const QString CompactQuestion = QStringLiteral("是否需要压缩当前数据库！");
    static inline const QString CompactFailed = QStringLiteral("压缩数据库失败！");
    static inline const QString FileCaption = QStringLiteral("选择备份文件");
    static inline const QString PathNote = QStringLiteral("注意：路径指的是数据库所在机器上的目录");
    static const QStringList &modeTexts();
    static QString overwriteQuestion(const QString &file);

    explicit DataBackupWindow(QWidget *parent = nullptr);

    // The buttons' actions.
    void SelectPathClick();
    void Button1Click();
    void BackDataClick();
    void RecoverDataClick();

private:
    void load();
    // The folder the path box names: a relative one is taken beside the database file.
    QString typedFolder() const;
    void compact();

    QButtonGroup *m_modes = nullptr;
    QLineEdit *edtBackPath = nullptr;
    QPushButton *RecoverData = nullptr;
    QString m_stored; // F_BakPath as stored
    QString m_shown;  // the folder it names, as the path box shows it
};
