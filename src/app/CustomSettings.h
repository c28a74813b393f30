#pragma once
#include <QString>
#include <array>

class Db;
class Settings;

// The custom settings: the captions of the vehicle's eleven custom items and the decimals of
// quantities, unit prices and amounts (KeyValue rows 1 to 14, matched by their place in F_ID
// order), the chosen input method and the two numbering switches (config.ini).
struct CustomSettings {
    static constexpr int CaptionCount = 11;
    static constexpr int MaxDecimals = 8;
    // The decimals in the order of their rows (12, 13, 14) and of MakeDisplayFormat's kinds.
    enum Decimals { Quantity, Price, Amount, DecimalsCount };

    std::array<QString, CaptionCount> captions;
    std::array<int, DecimalsCount> decimals{};
    QString inputMethod;
    bool autoCode = false;
    bool autoDocCode = false;

    // What the session holds (the KeyValue rows read at login) and what config.ini says.
    static CustomSettings current(const Settings &settings);

    // Writes the KeyValue rows in one transaction (adding rows a short table lacks), then
    // config.ini, then gives the session the new values, so windows opened afterwards use them.
    // The empty text on success, else the message to show; a failed database write changes
    // nothing.
    QString save(Db &db, Settings &settings) const;

    // QuantityFormat, PriceFormat and AmountFormat from the decimals in KeyValues 12 to 14.
    static void installFormats();

    static inline const QString ConfigNotWritten =
        QStringLiteral("配置文件 config.ini 无法写入，输入法和自动编号设置未能保存！");
};
