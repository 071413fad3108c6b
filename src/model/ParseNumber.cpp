#include "ParseNumber.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace quillaby {

namespace {

bool isIgnored(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Walks the text while skipping ignored characters, collecting the number's
// characters in plain ASCII for from_chars.
class NumberScanner
{
public:
    explicit NumberScanner(QStringView text) : m_text(text) { m_commaAt = text.indexOf(u','); }

    QChar peek()
    {
        while (m_pos < m_text.size() && isIgnored(m_text[m_pos]))
            ++m_pos;
        if (m_pos >= m_text.size())
            return QChar();
        // The first comma reads as the decimal point.
        return m_pos == m_commaAt ? QChar(u'.') : m_text[m_pos];
    }

    void take(std::string &into)
    {
        into += static_cast<char>(peek().unicode());
        ++m_pos;
    }

    int takeDigits(std::string &into)
    {
        int count = 0;
        while (isDigit(peek())) {
            take(into);
            ++count;
        }
        return count;
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
    qsizetype m_commaAt = -1;
};

// The mantissa and exponent as read; the exponent is only kept when it has digits.
std::string scanNumber(QStringView text)
{
    NumberScanner scanner(text);
    std::string number;
    if (scanner.peek() == u'+' || scanner.peek() == u'-')
        scanner.take(number);
    int digits = scanner.takeDigits(number);
    if (scanner.peek() == u'.') {
        scanner.take(number);
        digits += scanner.takeDigits(number);
    }
    if (digits == 0)
        return {};
    if (scanner.peek() == u'E' || scanner.peek() == u'e') {
        std::string exponent;
        scanner.take(exponent);
        if (scanner.peek() == u'+' || scanner.peek() == u'-')
            scanner.take(exponent);
        if (scanner.takeDigits(exponent) > 0)
            number += exponent;
    }
    return number;
}

} // namespace

double parseNumber(QStringView text)
{
    const std::string number = scanNumber(text);
    if (number.empty())
        return 0;
    // strtod in the "C" locale: the process locale may use "," as decimal point.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    double value = strtod_l(number.c_str(), nullptr, cLocale);
    if (std::isinf(value))
        value = std::copysign(std::numeric_limits<double>::max(), value);
    return value + 0.0; // no negative zero
}

} // namespace quillaby
