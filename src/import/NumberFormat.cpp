/*
 * Turns a spreadsheet cell's number and its number-format code into the text shown for it.
 * shownNumber splits the code into sections, picks one by sign or zero with sectionFor, and breaks
 * it into pieces with piecesOf. Any date or time piece sends the value to dateText, which counts
 * whole days from origin, reads the fraction as the time of day, and writes each piece with
 * datePiece. Otherwise patternNumber formats the first number pattern, and literal text is kept
 * around it. builtinNumberFormat maps built-in format ids to codes; unknown ids and "General"
 * sections are shown by generalNumber.
 */
#include "NumberFormat.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <cmath>

namespace quillaby {

namespace {

// The sections of a code are separated by ";" outside quotes: positive; negative; zero; text.
QStringList sectionsOf(const QString &code)
{
    // A backslash outside quotes keeps the next character, so "\;" does not split; quoted text
    // keeps its quotes for piecesOf. "0;(0);-" gives ["0", "(0)", "-"], and an empty code gives
    // one empty section.
    QStringList sections;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"')
            quoted = !quoted;
        if (c == u'\\' && !quoted && i + 1 < code.size()) {
            current += c;
            current += code[++i];
            continue;
        }
        if (c == u';' && !quoted) {
            sections.append(current);
            current.clear();
            continue;
        }
        current += c;
    }
    sections.append(current);
    return sections;
}

// One piece of a section: literal text, or a code letter run such as "yyyy", "0.00" or "AM/PM".
struct Piece
{
    QString text;
    bool literal = false;
};

bool isDateLetter(QChar c)
{
    const QChar lower = c.toLower();
    return lower == u'y' || lower == u'm' || lower == u'd' || lower == u'h' || lower == u's';
}

bool isNumberChar(QChar c)
{
    return c == u'0' || c == u'#' || c == u'?' || c == u'.' || c == u',' || c == u'%' || c == u'E' ||
           c == u'e' || c == u'+' || c == u'-';
}

std::vector<Piece> piecesOf(const QString &section)
{
    std::vector<Piece> pieces;
    // Adjacent literal text is merged into one piece.
    const auto literal = [&pieces](const QString &text) {
        if (!pieces.empty() && pieces.back().literal)
            pieces.back().text += text;
        else
            pieces.push_back({text, true});
    };
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        // A quote that is never closed makes the rest of the section literal.
        if (c == u'"') {
            const qsizetype end = section.indexOf(u'"', i + 1);
            literal(section.mid(i + 1, (end < 0 ? section.size() : end) - i - 1));
            i = end < 0 ? section.size() : end;
        } else if (c == u'\\' && i + 1 < section.size()) {
            literal(QString(section[++i]));
        } else if (c == u'_' && i + 1 < section.size()) {
            // The width of the next character: a blank.
            literal(QStringLiteral(" "));
            ++i;
        } else if (c == u'*' && i + 1 < section.size()) {
            // Fills the cell with the next character: nothing in a text.
            ++i;
        } else if (c == u'[') {
            const qsizetype end = section.indexOf(u']', i + 1);
            const QString inside = section.mid(i + 1, (end < 0 ? section.size() : end) - i - 1);
            // Elapsed hours, minutes or seconds; colours, conditions and languages show nothing.
            if (!inside.isEmpty() && isDateLetter(inside[0]) && inside.count(inside[0]) == inside.size())
                pieces.push_back({inside.toLower(), false});
            i = end < 0 ? section.size() : end;
        } else if (section.mid(i, 5).compare(QStringLiteral("AM/PM"), Qt::CaseInsensitive) == 0) {
            pieces.push_back({QStringLiteral("AM/PM"), false});
            i += 4;
        } else if (isDateLetter(c)) {
            qsizetype end = i;
            while (end < section.size() && section[end].toLower() == c.toLower())
                ++end;
            pieces.push_back({section.mid(i, end - i).toLower(), false});
            i = end - 1;
        } else if (c == u'0' || c == u'#' || c == u'?' ||
                   (c == u'.' && i + 1 < section.size() && QStringLiteral("0#?").contains(section[i + 1]))) {
            qsizetype end = i;
            while (end < section.size() && isNumberChar(section[end]))
                ++end;
            pieces.push_back({section.mid(i, end - i), false});
            i = end - 1;
        } else if (c == u'%') {
            pieces.push_back({QStringLiteral("%"), false});
        } else {
            literal(QString(c));
        }
    }
    return pieces;
}

// Every non-literal piece has text, so text[0] is in range.
bool isDatePiece(const Piece &piece)
{
    return !piece.literal && (isDateLetter(piece.text[0]) || piece.text == QStringLiteral("AM/PM"));
}

// Whole numbers under 1e11 in magnitude print without exponent or point. Others get 10 significant
// digits, where 'g' may choose an exponent, and toUpper writes it as "E": 1e12 gives "1E+12".
QString generalNumber(double value)
{
    if (value == std::floor(value) && std::fabs(value) < 1e11)
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 10).toUpper();
}

// Inserts a comma before each group of three digits counted from the right: "1234567" gives
// "1,234,567".
QString grouped(const QString &digits)
{
    QString text;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += u',';
        text += digits[i];
    }
    return text;
}

// A number pattern such as "#,##0.00", "0%" or "0.00E+00".
QString patternNumber(double value, const QString &pattern)
{
    const qsizetype exponent = pattern.indexOf(u'E', 0, Qt::CaseInsensitive);
    const QString mantissa = exponent >= 0 ? pattern.left(exponent) : pattern;
    const qsizetype point = mantissa.indexOf(u'.');
    const QString integerPart = point >= 0 ? mantissa.left(point) : mantissa;
    const QString fractionPart = point >= 0 ? mantissa.mid(point + 1) : QString();
    const int decimals =
        static_cast<int>(fractionPart.count(u'0') + fractionPart.count(u'#') + fractionPart.count(u'?'));
    const int requiredDecimals = static_cast<int>(fractionPart.count(u'0'));
    // The mantissa gets as many decimals as the fraction placeholders. The exponent is rebuilt
    // with its sign and at least two digits: 12345 with "0.00E+00" gives "1.23E+04".
    if (exponent >= 0) {
        QString text = QString::number(value, 'E', decimals);
        const qsizetype e = text.indexOf(u'E');
        // Two exponent digits, as "0.00E+00" asks.
        const int power = text.mid(e + 1).toInt();
        return text.left(e) + (power < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
               QStringLiteral("%1").arg(std::abs(power), 2, 10, QChar(u'0'));
    }
    QString text = QString::number(value, 'f', decimals);
    QString whole = text.section(u'.', 0, 0);
    QString fraction = text.section(u'.', 1);
    // Trailing zeros are dropped down to the number of '0' placeholders: "0.0#" with 1.5 gives
    // "1.50", then "1.5".
    while (fraction.size() > requiredDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    const int requiredWhole = static_cast<int>(integerPart.count(u'0'));
    if (whole == QStringLiteral("0") && requiredWhole == 0)
        whole.clear();
    while (whole.size() < requiredWhole)
        whole.prepend(u'0');
    if (integerPart.contains(u','))
        whole = grouped(whole);
    return fraction.isEmpty() ? whole : whole + u'.' + fraction;
}

// Day and month names are always English. One or two y's give a two-digit year, more give four. In
// twelve-hour form 0 and 12 show as 12 and 13 as 1. Three d's or m's give the short name, four or
// more the full one.
QString datePiece(const QString &piece, const QDateTime &when, bool twelveHours, bool afterHours)
{
    const QLocale english(QLocale::English);
    const QChar letter = piece[0];
    const qsizetype n = piece.size();
    if (piece == QStringLiteral("AM/PM"))
        return when.time().hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    if (letter == u'y')
        return n <= 2 ? when.toString(QStringLiteral("yy")) : when.toString(QStringLiteral("yyyy"));
    if (letter == u'd')
        return english.toString(when.date(), n == 1   ? QStringLiteral("d")
                                             : n == 2 ? QStringLiteral("dd")
                                             : n == 3 ? QStringLiteral("ddd")
                                                      : QStringLiteral("dddd"));
    if (letter == u'h') {
        int hour = when.time().hour();
        if (twelveHours)
            hour = hour % 12 == 0 ? 12 : hour % 12;
        return n >= 2 ? QStringLiteral("%1").arg(hour, 2, 10, QChar(u'0')) : QString::number(hour);
    }
    if (letter == u's')
        return n >= 2 ? when.toString(QStringLiteral("ss")) : QString::number(when.time().second());
    // "m" after hours or before seconds is minutes; elsewhere the month.
    if (afterHours)
        return n >= 2 ? when.toString(QStringLiteral("mm")) : QString::number(when.time().minute());
    return english.toString(when.date(), n == 1   ? QStringLiteral("M")
                                         : n == 2 ? QStringLiteral("MM")
                                         : n == 3 ? QStringLiteral("MMM")
                                                  : QStringLiteral("MMMM"));
}

QString dateText(double value, const std::vector<Piece> &pieces, const QDate &origin)
{
    // The integer part counts days from origin and the fraction is the time of day: 0.75 gives
    // 64800 seconds, 18:00. Negative values floor downwards, so -0.25 is the day before origin at
    // 18:00. Seconds that round to 86400 roll into the next day through addSecs. UTC keeps local
    // time shifts out.
    const double days = std::floor(value);
    const qint64 seconds = std::llround((value - days) * 86400.0);
    const QDateTime when =
        QDateTime(origin.addDays(static_cast<qint64>(days)), QTime(0, 0), Qt::UTC).addSecs(seconds);
    const bool twelveHours = std::any_of(pieces.begin(), pieces.end(),
                                         [](const Piece &p) { return p.text == QStringLiteral("AM/PM"); });
    QString text;
    bool afterHours = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece &piece = pieces[i];
        if (piece.literal || !isDatePiece(piece)) {
            text += piece.text;
            continue;
        }
        // An 'm' shows minutes when the previous date piece was hours or the next date piece is
        // seconds: "h:mm" and "mm:ss" give minutes, "yyyy-mm-dd" gives the month. Literal pieces
        // between them do not reset afterHours.
        bool minutes = afterHours;
        if (piece.text[0] == u'm') {
            for (std::size_t next = i + 1; next < pieces.size(); ++next) {
                if (isDatePiece(pieces[next])) {
                    minutes = minutes || pieces[next].text[0] == u's';
                    break;
                }
            }
        }
        text += datePiece(piece.text, when, twelveHours, minutes);
        afterHours = piece.text[0] == u'h';
    }
    return text;
}

// value is changed in place: a negative number that gets the second section is made positive, so
// the section's own text carries the sign, as "0;(0)" shows -5 as "(5)". Zero takes the third
// section only when there are three or more; the fourth section is never picked here.
QString sectionFor(double &value, const QStringList &sections)
{
    if (value < 0 && sections.size() >= 2) {
        value = -value;
        return sections[1];
    }
    if (value == 0 && sections.size() >= 3)
        return sections[2];
    return sections[0];
}

} // namespace

// The day that the whole-day count in dateText counts from.
QDate defaultDateOrigin()
{
    return QDate(1899, 12, 30);
}

// Several ids share one code, as 3, 37 and 38 do; any id not listed, 0 among them, gives
// "General".
QString builtinNumberFormat(int id)
{
    switch (id) {
    case 1:
        return QStringLiteral("0");
    case 2:
        return QStringLiteral("0.00");
    case 3:
    case 37:
    case 38:
        return QStringLiteral("#,##0");
    case 4:
    case 39:
    case 40:
        return QStringLiteral("#,##0.00");
    case 9:
        return QStringLiteral("0%");
    case 10:
        return QStringLiteral("0.00%");
    case 11:
        return QStringLiteral("0.00E+00");
    case 14:
        return QStringLiteral("yyyy-mm-dd");
    case 15:
        return QStringLiteral("d-mmm-yy");
    case 16:
        return QStringLiteral("d-mmm");
    case 17:
        return QStringLiteral("mmm-yy");
    case 18:
        return QStringLiteral("h:mm AM/PM");
    case 19:
        return QStringLiteral("h:mm:ss AM/PM");
    case 20:
        return QStringLiteral("h:mm");
    case 21:
        return QStringLiteral("h:mm:ss");
    case 22:
        return QStringLiteral("yyyy-mm-dd h:mm");
    case 45:
        return QStringLiteral("mm:ss");
    case 46:
        return QStringLiteral("[h]:mm:ss");
    case 48:
        return QStringLiteral("##0.0E+0");
    case 49:
        return QStringLiteral("@");
    default:
        return QStringLiteral("General");
    }
}

QString shownNumber(double value, const QString &formatCode, const QDate &origin)
{
    // Infinite and NaN values show nothing.
    if (!std::isfinite(value))
        return QString();
    const QStringList sections = sectionsOf(formatCode);
    // Taken before sectionFor makes a negative value positive.
    const bool negativeSection = value < 0 && sections.size() >= 2;
    const QString section = sectionFor(value, sections);
    if (section.isEmpty() || section.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0 ||
        section == QStringLiteral("@"))
        return generalNumber(value);
    const std::vector<Piece> pieces = piecesOf(section);
    if (std::any_of(pieces.begin(), pieces.end(), isDatePiece))
        return std::fabs(value) < 3e6 ? dateText(value, pieces, origin) : generalNumber(value);
    // Any pattern holding '%' scales by 100: 0.256 with "0.0%" becomes 25.6, and the pattern "0.0"
    // with its trailing '%' gives "25.6%".
    const bool percent = std::any_of(pieces.begin(), pieces.end(),
                                     [](const Piece &p) { return !p.literal && p.text.contains(u'%'); });
    const double shown = percent ? value * 100 : value;
    QString text;
    bool numberWritten = false;
    // Only the first number pattern is written; literals and standalone '%' pieces keep their
    // places around it.
    for (const Piece &piece : pieces) {
        if (piece.literal || piece.text == QStringLiteral("%")) {
            text += piece.text;
        } else if (!numberWritten) {
            QString pattern = piece.text;
            const bool trailingPercent = pattern.endsWith(u'%');
            pattern.remove(u'%');
            text += patternNumber(std::fabs(shown), pattern) +
                    (trailingPercent ? QStringLiteral("%") : QString());
            numberWritten = true;
        }
    }
    // A minus goes in front of the whole text, literals included, unless a negative section was
    // chosen: "$0" shows -3 as "-$3".
    return shown < 0 && !negativeSection ? u'-' + text : text;
}

} // namespace quillaby
