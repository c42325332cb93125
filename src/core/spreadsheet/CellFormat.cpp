#include "core/spreadsheet/CellFormat.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/spreadsheet/SpreadsheetReader.h"

namespace spreadsheet {

namespace {

enum class Tok {
    Literal,
    Zero,      // 0
    Hash,      // #
    Question,  // ?
    Point,
    Comma,
    Percent,
    Exponent,  // E+ or E-: text holds which
    General,
    Text,      // @
    Slash,     // / between digit placeholders: a fraction
    Date,      // y, m, d, h, s, aaa runs and AM/PM markers: text holds the run
    Elapsed    // [h], [mm], [ss]
};

struct Token {
    Tok kind;
    QString text;
};

bool IsDigitPlaceholder(Tok k) { return k == Tok::Zero || k == Tok::Hash || k == Tok::Question; }

// Splits a format code into its sections at ";" outside quotes, escapes and brackets.
QStringList Sections(const QString &code) {
    QStringList sections;
    QString current;
    bool quoted = false, bracket = false;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (quoted) {
            quoted = c != QLatin1Char('"');
        } else if (bracket) {
            bracket = c != QLatin1Char(']');
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char('[')) {
            bracket = true;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            current += c;
            if (i + 1 < code.size()) current += code[++i];
            continue;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

std::vector<Token> Tokenize(const QString &s) {
    std::vector<Token> out;
    auto literal = [&](const QString &t) {
        if (!out.empty() && out.back().kind == Tok::Literal) out.back().text += t;
        else out.push_back({Tok::Literal, t});
    };
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        const QChar lower = c.toLower();
        auto startsHere = [&](QLatin1String word) {
            return s.mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0;
        };
        if (c == QLatin1Char('"')) {
            const int end = s.indexOf(QLatin1Char('"'), i + 1);
            literal(s.mid(i + 1, (end < 0 ? s.size() : end) - i - 1));
            i = end < 0 ? s.size() : end;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < s.size()) literal(QString(s[++i]));
        } else if (c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;  // padding and fill characters take no text
        } else if (c == QLatin1Char('[')) {
            const int end = s.indexOf(QLatin1Char(']'), i + 1);
            const QString inner = s.mid(i + 1, (end < 0 ? s.size() : end) - i - 1);
            i = end < 0 ? s.size() : end;
            const QString li = inner.toLower();
            if (!li.isEmpty() && (li.count(li[0]) == li.size()) &&
                (li[0] == QLatin1Char('h') || li[0] == QLatin1Char('m') ||
                 li[0] == QLatin1Char('s')))
                out.push_back({Tok::Elapsed, li});
            else if (inner.startsWith(QLatin1Char('$')))
                literal(inner.mid(1).section(QLatin1Char('-'), 0, 0));
            // colours, conditions and other tags show nothing
        } else if (startsHere(QLatin1String("general"))) {
            out.push_back({Tok::General, {}});
            i += 6;
        } else if (startsHere(QLatin1String("am/pm"))) {
            out.push_back({Tok::Date, s.mid(i, 5)});
            i += 4;
        } else if (startsHere(QLatin1String("a/p"))) {
            out.push_back({Tok::Date, s.mid(i, 3)});
            i += 2;
        } else if (s.mid(i, 5) == QStringLiteral("上午/下午")) {
            out.push_back({Tok::Date, s.mid(i, 5)});
            i += 4;
        } else if (lower == QLatin1Char('y') || lower == QLatin1Char('m') ||
                   lower == QLatin1Char('d') || lower == QLatin1Char('h') ||
                   lower == QLatin1Char('s') || lower == QLatin1Char('e') ||
                   (lower == QLatin1Char('a') && startsHere(QLatin1String("aaa")))) {
            if (lower == QLatin1Char('e') && i + 1 < s.size() &&
                (s[i + 1] == QLatin1Char('+') || s[i + 1] == QLatin1Char('-'))) {
                out.push_back({Tok::Exponent, QString(s[i + 1])});
                ++i;
                continue;
            }
            int j = i;
            while (j < s.size() && s[j].toLower() == lower) ++j;
            out.push_back({Tok::Date, s.mid(i, j - i).toLower()});
            i = j - 1;
        } else if (c == QLatin1Char('0')) {
            out.push_back({Tok::Zero, {}});
        } else if (c == QLatin1Char('#')) {
            out.push_back({Tok::Hash, {}});
        } else if (c == QLatin1Char('?')) {
            out.push_back({Tok::Question, {}});
        } else if (c == QLatin1Char('.')) {
            out.push_back({Tok::Point, {}});
        } else if (c == QLatin1Char(',')) {
            out.push_back({Tok::Comma, {}});
        } else if (c == QLatin1Char('%')) {
            out.push_back({Tok::Percent, {}});
        } else if (c == QLatin1Char('@')) {
            out.push_back({Tok::Text, {}});
        } else if (c == QLatin1Char('/')) {
            out.push_back({Tok::Slash, {}});
        } else {
            literal(QString(c));
        }
    }
    return out;
}

bool IsDateSection(const std::vector<Token> &t) {
    for (const Token &k : t)
        if (k.kind == Tok::Date || k.kind == Tok::Elapsed) return true;
    return false;
}

// ---- numbers -------------------------------------------------------------------------------

// Fills the integer placeholders right to left with the digits; the leftmost placeholder takes
// every digit left over.
QString FillInteger(const std::vector<Token> &tokens, const QString &digits, bool grouping) {
    int first = -1;
    for (int i = 0; i < int(tokens.size()); ++i)
        if (IsDigitPlaceholder(tokens[i].kind)) {
            first = i;
            break;
        }
    QString out;  // built reversed
    int next = digits.size() - 1;
    int emitted = 0;
    auto put = [&](QChar d) {
        if (grouping && emitted > 0 && emitted % 3 == 0) out += QLatin1Char(',');
        out += d;
        ++emitted;
    };
    for (int i = int(tokens.size()) - 1; i >= 0; --i) {
        const Token &t = tokens[i];
        if (IsDigitPlaceholder(t.kind)) {
            if (next >= 0) put(digits[next--]);
            else if (t.kind == Tok::Zero) put(QLatin1Char('0'));
            else if (t.kind == Tok::Question) out += QLatin1Char(' ');
            if (i == first)
                while (next >= 0) put(digits[next--]);
        } else if (t.kind == Tok::Literal) {
            for (int k = t.text.size() - 1; k >= 0; --k) out += t.text[k];
        } else if (t.kind == Tok::Percent) {
            out += QLatin1Char('%');
        }
    }
    if (first < 0 && !digits.isEmpty()) {
        // no placeholder at all: the digits go before the literals
        QString rev = digits;
        std::reverse(rev.begin(), rev.end());
        out += rev;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

QString FillFraction(const std::vector<Token> &tokens, const QString &digits) {
    int lastNonZero = -1;
    for (int i = 0; i < digits.size(); ++i)
        if (digits[i] != QLatin1Char('0')) lastNonZero = i;
    QString out;
    int d = 0;
    for (const Token &t : tokens) {
        if (IsDigitPlaceholder(t.kind)) {
            const QChar digit = d < digits.size() ? digits[d] : QLatin1Char('0');
            if (d <= lastNonZero || t.kind == Tok::Zero) out += digit;
            else if (t.kind == Tok::Question) out += QLatin1Char(' ');
            ++d;
        } else if (t.kind == Tok::Literal) {
            out += t.text;
        } else if (t.kind == Tok::Percent) {
            out += QLatin1Char('%');
        }
    }
    return out;
}

int CountPlaceholders(const std::vector<Token> &t) {
    int n = 0;
    for (const Token &k : t) n += IsDigitPlaceholder(k.kind);
    return n;
}

// Formats a non-negative number (already chosen section, sign handled by the caller).
QString FormatPlain(double v, const std::vector<Token> &tokens) {
    int percents = 0;
    for (const Token &t : tokens) percents += t.kind == Tok::Percent;
    for (int i = 0; i < percents; ++i) v *= 100;

    std::vector<Token> intPart, fracPart, expPart;
    QString expSign;
    bool point = false;
    int lastIntPlaceholder = -1;
    for (const Token &t : tokens) {
        if (!expSign.isEmpty()) {
            expPart.push_back(t);
        } else if (t.kind == Tok::Exponent) {
            expSign = t.text;
        } else if (t.kind == Tok::Point && !point) {
            point = true;
        } else if (point) {
            fracPart.push_back(t);
        } else {
            if (IsDigitPlaceholder(t.kind)) lastIntPlaceholder = int(intPart.size());
            intPart.push_back(t);
        }
    }
    // Commas between integer placeholders group thousands; commas right after the last one
    // divide by a thousand each.
    bool grouping = false;
    std::vector<Token> intTokens;
    for (int i = 0; i < int(intPart.size()); ++i) {
        const Token &t = intPart[i];
        if (t.kind != Tok::Comma) {
            intTokens.push_back(t);
            continue;
        }
        if (i > lastIntPlaceholder && lastIntPlaceholder >= 0) {
            v /= 1000;
        } else if (lastIntPlaceholder >= 0) {
            grouping = true;
        } else {
            intTokens.push_back({Tok::Literal, QStringLiteral(",")});
        }
    }
    for (Token &t : fracPart)
        if (t.kind == Tok::Comma) t = {Tok::Literal, QStringLiteral(",")};
    const int decimals = CountPlaceholders(fracPart);

    QString exponentText;
    if (!expSign.isEmpty()) {
        const int intPlaces = qMax(1, CountPlaceholders(intTokens));
        int e = v > 0 ? int(std::floor(std::log10(v))) : 0;
        bool engineering = false;
        for (const Token &t : intTokens) engineering |= t.kind == Tok::Hash;
        if (engineering && intPlaces > 1)
            e = int(std::floor(double(e) / intPlaces)) * intPlaces;
        else
            e -= intPlaces - 1;
        double m = v / std::pow(10.0, e);
        // rounding may carry into another digit
        const double limit = std::pow(10.0, intPlaces);
        if (QString::number(m, 'f', decimals).toDouble() >= limit && !engineering) {
            ++e;
            m = v / std::pow(10.0, e);
        }
        v = m;
        int expDigits = 0;
        for (const Token &t : expPart) expDigits += IsDigitPlaceholder(t.kind);
        exponentText = QStringLiteral("E") +
                       (e < 0 ? QStringLiteral("-")
                              : (expSign == QLatin1String("+") ? QStringLiteral("+") : QString())) +
                       QStringLiteral("%1").arg(std::abs(e), qMax(1, expDigits), 10,
                                                QLatin1Char('0'));
    }

    const QString fixed = QString::number(v, 'f', decimals);
    const int dot = fixed.indexOf(QLatin1Char('.'));
    QString intDigits = dot < 0 ? fixed : fixed.left(dot);
    const QString fracDigits = dot < 0 ? QString() : fixed.mid(dot + 1);
    if (intDigits == QLatin1String("0")) intDigits.clear();

    QString out = FillInteger(intTokens, intDigits, grouping);
    if (point) out += QLatin1Char('.') + FillFraction(fracPart, fracDigits);
    out += exponentText;
    return out;
}

// ---- dates and times -----------------------------------------------------------------------

const char *const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char *const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                             "Friday", "Saturday", "Sunday"};
const char16_t *const kChineseDays[] = {u"一", u"二", u"三", u"四", u"五", u"六", u"日"};

std::optional<QString> FormatDate(double serial, const std::vector<Token> &tokens, bool date1904) {
    if (serial < 0 || serial > 2958465.999) return std::nullopt;  // past 9999-12-31
    int subDigits = 0;
    for (size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind == Tok::Point && i > 0 && tokens[i - 1].kind == Tok::Date &&
            tokens[i - 1].text.startsWith(QLatin1Char('s')))
            for (size_t j = i + 1; j < tokens.size() && tokens[j].kind == Tok::Zero; ++j)
                ++subDigits;
    const double unit = std::pow(10.0, qMin(subDigits, 3));
    double days = std::floor(serial);
    qint64 ticks = qint64(std::llround((serial - days) * 86400.0 * unit));
    if (ticks >= qint64(86400 * unit)) {
        ticks -= qint64(86400 * unit);
        days += 1;
    }
    const qint64 seconds = qint64(ticks / unit);
    const qint64 fraction = ticks - qint64(seconds * unit);
    const qint64 d = qint64(days);
    QDate date;
    if (date1904) date = QDate(1904, 1, 1).addDays(d);
    else if (d < 60) date = QDate(1899, 12, 31).addDays(d);
    else if (d == 60) date = QDate(1900, 2, 28);  // the day the 1900 system counts in error
    else date = QDate(1899, 12, 30).addDays(d);
    const int hour = int(seconds / 3600), minute = int(seconds / 60 % 60), second = int(seconds % 60);

    bool twelveHour = false;
    for (const Token &t : tokens)
        if (t.kind == Tok::Date && t.text.contains(QLatin1Char('/'))) twelveHour = true;

    auto isHour = [](const Token &t) {
        return (t.kind == Tok::Date && t.text.startsWith(QLatin1Char('h'))) ||
               (t.kind == Tok::Elapsed && t.text.startsWith(QLatin1Char('h')));
    };
    auto isSecond = [](const Token &t) {
        return (t.kind == Tok::Date && t.text.startsWith(QLatin1Char('s'))) ||
               (t.kind == Tok::Elapsed && t.text.startsWith(QLatin1Char('s')));
    };
    auto twoDigits = [](qint64 n, bool two) {
        return two ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString::number(n);
    };

    QString out;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token &t = tokens[i];
        switch (t.kind) {
            case Tok::Literal:
                out += t.text;
                break;
            case Tok::Elapsed: {
                const qint64 total = qint64(days) * 86400 + seconds;
                const qint64 n = t.text[0] == QLatin1Char('h')   ? total / 3600
                                 : t.text[0] == QLatin1Char('m') ? total / 60
                                                                 : total;
                out += QStringLiteral("%1").arg(n, int(t.text.size()), 10, QLatin1Char('0'));
                break;
            }
            case Tok::Point:
                out += QLatin1Char('.');
                if (i > 0 && isSecond(tokens[i - 1])) {
                    const QString f =
                        QStringLiteral("%1").arg(fraction, qMin(subDigits, 3), 10, QLatin1Char('0'));
                    int n = 0;
                    while (i + 1 < tokens.size() && tokens[i + 1].kind == Tok::Zero) {
                        out += n < f.size() ? f[n] : QLatin1Char('0');
                        ++n;
                        ++i;
                    }
                }
                break;
            case Tok::Zero:
                out += QLatin1Char('0');
                break;
            case Tok::Date: {
                const QString &r = t.text;
                const QChar k = r[0];
                if (r.contains(QLatin1Char('/'))) {
                    const bool pm = hour >= 12;
                    if (r == QStringLiteral("上午/下午")) out += pm ? QStringLiteral("下午") : QStringLiteral("上午");
                    else if (r.size() == 3) out += pm ? r[2] : r[0];
                    else out += pm ? r.mid(3, 2) : r.left(2);
                } else if (k == QLatin1Char('y') || k == QLatin1Char('e')) {
                    out += r.size() <= 2 && k == QLatin1Char('y')
                               ? twoDigits(date.year() % 100, true)
                               : QString::number(date.year());
                } else if (k == QLatin1Char('m')) {
                    // minutes after an hour or before a second, else the month
                    bool minute_ = false;
                    for (int j = int(i) - 1; j >= 0; --j)
                        if (tokens[j].kind == Tok::Date || tokens[j].kind == Tok::Elapsed) {
                            minute_ = isHour(tokens[j]);
                            break;
                        }
                    for (size_t j = i + 1; !minute_ && j < tokens.size(); ++j)
                        if (tokens[j].kind == Tok::Date || tokens[j].kind == Tok::Elapsed) {
                            minute_ = isSecond(tokens[j]);
                            break;
                        }
                    if (minute_ && r.size() <= 2) out += twoDigits(minute, r.size() == 2);
                    else if (r.size() <= 2) out += twoDigits(date.month(), r.size() == 2);
                    else if (r.size() == 3) out += QString::fromLatin1(kMonths[date.month() - 1]).left(3);
                    else if (r.size() == 4) out += QString::fromLatin1(kMonths[date.month() - 1]);
                    else out += QString::fromLatin1(kMonths[date.month() - 1]).left(1);
                } else if (k == QLatin1Char('d')) {
                    if (r.size() <= 2) out += twoDigits(date.day(), r.size() == 2);
                    else if (r.size() == 3) out += QString::fromLatin1(kDays[date.dayOfWeek() - 1]).left(3);
                    else out += QString::fromLatin1(kDays[date.dayOfWeek() - 1]);
                } else if (k == QLatin1Char('a')) {
                    const QString day = QString::fromUtf16(kChineseDays[date.dayOfWeek() - 1]);
                    out += r.size() >= 4 ? QStringLiteral("星期") + day : day;
                } else if (k == QLatin1Char('h')) {
                    int h = hour;
                    if (twelveHour) h = h % 12 == 0 ? 12 : h % 12;
                    out += twoDigits(h, r.size() >= 2);
                } else if (k == QLatin1Char('s')) {
                    out += twoDigits(second, r.size() >= 2);
                }
                break;
            }
            case Tok::General:
            case Tok::Text:
                out += NumberText(serial);
                break;
            default:
                break;
        }
    }
    return out;
}

}  // namespace

QString BuiltinFormatCode(int id) {
    static const QHash<int, QString> codes{
        {0, "General"},
        {1, "0"},
        {2, "0.00"},
        {3, "#,##0"},
        {4, "#,##0.00"},
        {5, "\"¥\"#,##0;\"¥\"-#,##0"},
        {6, "\"¥\"#,##0;[Red]\"¥\"-#,##0"},
        {7, "\"¥\"#,##0.00;\"¥\"-#,##0.00"},
        {8, "\"¥\"#,##0.00;[Red]\"¥\"-#,##0.00"},
        {9, "0%"},
        {10, "0.00%"},
        {11, "0.00E+00"},
        {12, "# ?/?"},
        {13, "# ?\?/?\?"},
        {14, "yyyy/m/d"},
        {15, "d-mmm-yy"},
        {16, "d-mmm"},
        {17, "mmm-yy"},
        {18, "h:mm AM/PM"},
        {19, "h:mm:ss AM/PM"},
        {20, "h:mm"},
        {21, "h:mm:ss"},
        {22, "yyyy/m/d h:mm"},
        {27, "yyyy\"年\"m\"月\""},
        {28, "m\"月\"d\"日\""},
        {29, "m\"月\"d\"日\""},
        {30, "m-d-yy"},
        {31, "yyyy\"年\"m\"月\"d\"日\""},
        {32, "h\"时\"mm\"分\""},
        {33, "h\"时\"mm\"分\"ss\"秒\""},
        {34, "上午/下午h\"时\"mm\"分\""},
        {35, "上午/下午h\"时\"mm\"分\"ss\"秒\""},
        {36, "yyyy\"年\"m\"月\""},
        {37, "#,##0 ;(#,##0)"},
        {38, "#,##0 ;[Red](#,##0)"},
        {39, "#,##0.00;(#,##0.00)"},
        {40, "#,##0.00;[Red](#,##0.00)"},
        {45, "mm:ss"},
        {46, "[h]:mm:ss"},
        {47, "mm:ss.0"},
        {48, "##0.0E+0"},
        {49, "@"},
        {50, "yyyy\"年\"m\"月\""},
        {51, "m\"月\"d\"日\""},
        {52, "yyyy\"年\"m\"月\""},
        {53, "m\"月\"d\"日\""},
        {54, "m\"月\"d\"日\""},
        {55, "上午/下午h\"时\"mm\"分\""},
        {56, "上午/下午h\"时\"mm\"分\"ss\"秒\""},
        {57, "yyyy\"年\"m\"月\""},
        {58, "m\"月\"d\"日\""},
    };
    return codes.value(id, QStringLiteral("General"));
}

QString FormatNumber(double value, const QString &formatCode, bool date1904) {
    if (!std::isfinite(value)) return NumberText(value);
    const QString code = formatCode.trimmed();
    if (code.isEmpty() || code.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        return NumberText(value);
    const QStringList sections = Sections(code);
    int index = 0;
    bool absolute = false;
    if (value < 0 && sections.size() >= 2) {
        index = 1;
        absolute = true;
    } else if (value == 0 && sections.size() >= 3) {
        index = 2;
    }
    std::vector<Token> tokens = Tokenize(sections[index]);
    if (IsDateSection(tokens)) {
        for (Token &t : tokens)
            if (t.kind == Tok::Slash) t = {Tok::Literal, QStringLiteral("/")};
        const std::optional<QString> text = FormatDate(value, tokens, date1904);
        return text ? *text : NumberText(value);
    }
    for (const Token &t : tokens)
        if (t.kind == Tok::Slash) return NumberText(value);  // fractions: shown as General
    bool placeholders = false;
    for (const Token &t : tokens)
        placeholders |= IsDigitPlaceholder(t.kind) || t.kind == Tok::General;
    if (!placeholders) {
        // A section of literals only (or "@"): the literals, or the number as General.
        QString out;
        bool text = false;
        for (const Token &t : tokens) {
            if (t.kind == Tok::Literal) out += t.text;
            text |= t.kind == Tok::Text;
        }
        return text || out.isEmpty() ? NumberText(value) : out;
    }
    bool general = false;
    for (const Token &t : tokens) general |= t.kind == Tok::General;
    if (general) {
        QString out;
        for (const Token &t : tokens)
            out += t.kind == Tok::Literal ? t.text
                   : t.kind == Tok::General ? NumberText(absolute ? std::fabs(value) : value)
                                            : QString();
        return out;
    }
    const QString text = FormatPlain(std::fabs(value), tokens);
    if (value < 0 && !absolute) {
        // no minus before a value that shows as zero
        bool nonZero = false;
        for (const QChar c : text) nonZero |= c.isDigit() && c != QLatin1Char('0');
        return nonZero ? QLatin1Char('-') + text : text;
    }
    return text;
}

QString DecodeXmlEscapes(const QString &text) {
    if (!text.contains(QLatin1String("_x"))) return text;
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('_') && i + 6 < text.size() && text[i + 1] == QLatin1Char('x') &&
            text[i + 6] == QLatin1Char('_')) {
            bool ok = true;
            for (int k = i + 2; k < i + 6; ++k) {
                const char16_t h = text[k].unicode();
                ok &= (h >= u'0' && h <= u'9') || (h >= u'a' && h <= u'f') || (h >= u'A' && h <= u'F');
            }
            const uint code = ok ? text.mid(i + 2, 4).toUInt(&ok, 16) : 0;
            if (ok) {
                out += QChar(char16_t(code));
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace spreadsheet
