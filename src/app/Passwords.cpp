#include "Passwords.h"

#include <QCryptographicHash>
#include <QStringDecoder>
#include <optional>
#include <sodium.h>

namespace {

// Interactive limits: a login takes a fraction of a second and 64 MiB, which makes guessing
// from a stolen database file slow.
constexpr unsigned long long OpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t MemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool isHash(const QString &stored)
{
    return stored.startsWith(QLatin1String(crypto_pwhash_STRPREFIX));
}

// The reversible form of earlier versions: "p1:" + base64(salt, check, cipher), the cipher the
// password's UTF-8 XORed with a SHA-256 key stream of a fixed program key and the salt. Only
// read, so that those operators can still log in once and get a hash.
namespace legacy {
constexpr QLatin1String Prefix("p1:");
constexpr qsizetype SaltSize = 8;
constexpr qsizetype CheckSize = 4;
constexpr char ProgramKey[] = "OrvCARs/operator-password/1";

QByteArray digest(const QByteArray &salt, const QByteArray &tag, int counter,
                  const QByteArray &data = {})
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(ProgramKey));
    hash.addData(tag);
    hash.addData(salt);
    const char block[4] = {char(counter >> 24), char(counter >> 16), char(counter >> 8),
                           char(counter)};
    hash.addData(QByteArrayView(block, 4));
    hash.addData(data);
    return hash.result();
}

std::optional<QString> decode(const QString &stored)
{
    const QStringView body = QStringView(stored).mid(Prefix.size());
    for (const QChar c : body)
        if (c.unicode() > 0x7f)
            return std::nullopt;
    const auto decoded =
        QByteArray::fromBase64Encoding(body.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < SaltSize + CheckSize)
        return std::nullopt;
    const QByteArray salt = decoded.decoded.left(SaltSize);
    QByteArray plain = decoded.decoded.mid(SaltSize + CheckSize);
    QByteArray block;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (i % 32 == 0)
            block = digest(salt, "stream", int(i / 32));
        plain[i] = char(plain[i] ^ block[i % 32]);
    }
    if (digest(salt, "check", 0, plain).left(CheckSize) != decoded.decoded.mid(SaltSize, CheckSize))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString password = utf8.decode(plain);
    if (utf8.hasError())
        return std::nullopt;
    return password;
}
} // namespace legacy

} // namespace

QString SavePass(const QString &password)
{
    char out[crypto_pwhash_STRBYTES];
    const QByteArray plain = password.toUtf8();
    if (!sodiumReady() ||
        crypto_pwhash_str(out, plain.constData(), quint64(plain.size()), OpsLimit, MemLimit) != 0)
        qFatal("password hashing is not available"); // out of memory: nothing sensible to store
    return QString::fromLatin1(out);
}

bool CheckPass(const QString &stored, const QString &typed)
{
    if (stored.isEmpty())
        return typed.isEmpty();
    if (stored.startsWith(legacy::Prefix)) {
        const std::optional<QString> password = legacy::decode(stored);
        return password && *password == typed;
    }
    if (!isHash(stored) || !sodiumReady())
        return false;
    const QByteArray hash = stored.toLatin1();
    const QByteArray plain = typed.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), plain.constData(), quint64(plain.size())) ==
           0;
}

bool PassNeedsRestore(const QString &stored)
{
    if (!isHash(stored) || !sodiumReady())
        return true;
    return crypto_pwhash_str_needs_rehash(stored.toLatin1().constData(), OpsLimit, MemLimit) != 0;
}
