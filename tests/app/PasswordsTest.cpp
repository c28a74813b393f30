/*
 * Checks the stored forms of passwords. SavePass makes an Argon2id string that CheckPass accepts
 * only for the exact password it was made from, and PassNeedsRestore does not flag it. Texts from
 * the older p1: encoding, and the empty stored text, still pass CheckPass for their passwords, but
 * they ask to be restored. Damaged stored texts fail for every password tried.
 */
#include "app/Passwords.h"
#include "support/TestMain.h"

#include <QTest>

class PasswordsTest : public QObject {
    Q_OBJECT
private slots:
    void storedHashFitsOnlyItsPassword_data();
    void storedHashFitsOnlyItsPassword();
    void olderStoredFormsStillFitAndAskToBeRestored_data();
    void olderStoredFormsStillFitAndAskToBeRestored();
    void damagedStoredTextFitsNothing_data();
    void damagedStoredTextFitsNothing();
};

void PasswordsTest::storedHashFitsOnlyItsPassword_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("empty") << "";
    QTest::newRow("ascii") << "secret123";
    QTest::newRow("chinese") << "密码测试";
    QTest::newRow("quotes") << "it's \"quoted\" ''";
    QTest::newRow("blanks kept") << "  a b  ";
    QTest::newRow("emoji") << "车🚗";
    // Three hundred characters plus a Chinese one check that a long password still gives stored
    // text within the 255-character limit asserted below.
    QTest::newRow("long") << QString(300, u'x') + QStringLiteral("尾");
}

void PasswordsTest::storedHashFitsOnlyItsPassword()
{
    QFETCH(QString, password);
    const QString stored = SavePass(password);
    QVERIFY(CheckPass(stored, password));
    QVERIFY(!PassNeedsRestore(stored));
    // A one-way Argon2id hash, salted anew each time, without the password in sight, and short
    // enough for the column.
    QVERIFY(stored.startsWith(QStringLiteral("$argon2id$")));
    QVERIFY(stored.size() <= 255);
    // Blank-only passwords are skipped, because their trimmed form is empty and every string
    // contains the empty string.
    if (!password.trimmed().isEmpty())
        QVERIFY(!stored.contains(password.trimmed()));
    // Hashing the same password a second time gives different text, which shows that a new salt is
    // used each time.
    QVERIFY(SavePass(password) != stored);
    // Near misses do not fit: case, blanks, one character more or less.
    QVERIFY(!CheckPass(stored, password + u'x'));
    // If trimming changes nothing, a trailing blank is added; otherwise the trimmed form is tried.
    // Either way, blanks must match exactly, so "  a b  " is not accepted as "a b".
    QVERIFY(
        !CheckPass(stored, password.trimmed() == password ? password + u' ' : password.trimmed()));
    // For the empty password, both chopped(1) and QString() would be the password itself, so these
    // two checks only apply when there is something to remove.
    if (!password.isEmpty()) {
        QVERIFY(!CheckPass(stored, password.chopped(1)));
        QVERIFY(!CheckPass(stored, QString()));
    }
    // Upper case is tried only when it changes the text. "secret123" is checked against
    // "SECRET123"; Chinese-only passwords skip this check.
    if (password.toUpper() != password)
        QVERIFY(!CheckPass(stored, password.toUpper()));
}

void PasswordsTest::olderStoredFormsStillFitAndAskToBeRestored_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("password");
    QTest::newRow("empty text: the empty password") << ""
                                                    << "";
    // Made by the reversible encoding of earlier versions.
    QTest::newRow("encoded empty") << "p1:wMwMJbPrXxnf2++l"
                                   << "";
    QTest::newRow("encoded chinese") << "p1:ZTOYrdfMDRr3EGpRk91ARhJY26Ou"
                                     << "旧口令";
    QTest::newRow("encoded ascii") << "p1:DozjRz1kCJ1imsTOkWgp"
                                   << "abc";
}

void PasswordsTest::olderStoredFormsStillFitAndAskToBeRestored()
{
    QFETCH(QString, stored);
    QFETCH(QString, password);
    // Each older form must accept its own password and refuse the same password with "1" appended.
    QVERIFY(CheckPass(stored, password));
    QVERIFY(!CheckPass(stored, password + u'1'));
    QVERIFY(PassNeedsRestore(stored));
}

void PasswordsTest::damagedStoredTextFitsNothing_data()
{
    QTest::addColumn<QString>("stored");
    // The hash is made once, while the table is built, and the rows below cut or alter that one
    // value.
    const QString hash = SavePass(QStringLiteral("管理员口令"));
    QString flipped = hash;
    // The third-to-last character is set to 'A', or to 'B' when it is already 'A', so the flipped
    // text always differs from the real hash.
    flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == u'A' ? u'B' : u'A';
    QTest::newRow("plain text") << "secret";
    QTest::newRow("prefix only") << "p1:";
    QTest::newRow("not base64") << "p1:!!!!####";
    QTest::newRow("too short") << "p1:AAAA";
    QTest::newRow("encoded, cut") << "p1:ZTOYrdfMDRr3EGpRk91A";
    QTest::newRow("non-ascii") << "p1:密码";
    QTest::newRow("hash, cut") << hash.left(hash.size() - 4);
    QTest::newRow("hash, one character changed") << flipped;
    QTest::newRow("hash prefix only") << "$argon2id$";
}

void PasswordsTest::damagedStoredTextFitsNothing()
{
    QFETCH(QString, stored);
    // Each damaged text is tried with the empty password, with the password that was hashed, and
    // with a plain word. None of them may fit.
    for (const QString &typed : {QString(), QStringLiteral("管理员口令"), QStringLiteral("secret")})
        QVERIFY(!CheckPass(stored, typed));
}

ORV_TEST(PasswordsTest)
#include "PasswordsTest.moc"
