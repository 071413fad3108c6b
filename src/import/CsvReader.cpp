/*
 * Reads CSV or TSV bytes into rows of cells with libcsv. readCsv refuses files over the size limit
 * and converted text holding a NUL byte, picks the separator from the first line, and hands the
 * text to a Parser. Parser owns one strict csv_parser for its lifetime; libcsv calls
 * RowCollector's cell and rowEnd callbacks, which build the rows. Parse failures become messages
 * that name the row being read, and any other libcsv error is reported as lack of memory.
 * readCsvFile only reads the file first and passes on its failure.
 */
#include "CsvReader.h"

#include "SpreadsheetText.h"

#include <array>
#include <csv.h>

namespace quillaby {

namespace {

// The separator of the header row: the candidate it holds most of outside
// quotes; tab wins a tie, then semicolon (spreadsheets in countries with a
// decimal comma write semicolons), then comma.
char detectSeparator(const QByteArray &text)
{
    constexpr std::array<char, 3> candidates{'\t', ';', ','};
    std::array<int, 3> counts{};
    bool quoted = false;
    // A quote flips the quoted state, so a doubled quote inside a quoted cell leaves it unchanged;
    // only a line break outside quotes ends the header row.
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted) {
            for (std::size_t i = 0; i < candidates.size(); ++i)
                counts[i] += c == candidates[i] ? 1 : 0;
        }
    }
    // best starts at comma, and a tie moves to the lower index. Header "a;b,c;d" counts tab 0, ';'
    // 2, ',' 1 and gives ';'. A header holding none of the three ties at zero and gives tab.
    std::size_t best = candidates.size() - 1;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (counts[i] > counts[best] || (counts[i] == counts[best] && i < best))
            best = i;
    }
    return candidates[best];
}

// Only the blank is trimmed around unquoted cells: a tab may be the separator.
int isBlank(unsigned char c)
{
    return c == ' ' ? 1 : 0;
}

// Collects the cells of libcsv's callbacks into rows.
struct RowCollector
{
    std::vector<QStringList> rows;
    QStringList current;

    // The cell's bytes are taken with their length, not as a terminated string. "\r\n" is replaced
    // before a lone '\r', so a Windows line break becomes one "\n" and not two.
    static void cell(void *bytes, std::size_t length, void *self)
    {
        QString text = QString::fromUtf8(static_cast<const char *>(bytes), static_cast<qsizetype>(length));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        static_cast<RowCollector *>(self)->current.append(text);
    }

    // The terminating character libcsv passes is not used. current is cleared after the move so
    // the next row starts empty.
    static void rowEnd(int, void *self)
    {
        auto *collector = static_cast<RowCollector *>(self);
        collector->rows.push_back(std::move(collector->current));
        collector->current.clear();
    }
};

// The row of the table (counted from 1, the header row included) being read.
QString rowNumber(const RowCollector &collector)
{
    // rows holds only completed rows, so the failing row is the next one: after two complete rows
    // this gives "3".
    return QString::number(collector.rows.size() + 1);
}

class Parser
{
public:
    // With CSV_STRICT a malformed quote stops csv_parse. With CSV_STRICT_FINI an unclosed quote at
    // the end makes csv_fini fail. If csv_init fails, m_ready stays false, read reports lack of
    // memory, and the destructor does not free the parser.
    Parser() { m_ready = csv_init(&m_parser, CSV_STRICT | CSV_STRICT_FINI) == 0; }
    ~Parser()
    {
        if (m_ready)
            csv_free(&m_parser);
    }
    Parser(const Parser &) = delete;
    Parser &operator=(const Parser &) = delete;

    std::variant<CsvTable, CsvFailure> read(const QByteArray &text, char separator)
    {
        if (!m_ready)
            return CsvFailure{QStringLiteral("there is not enough memory to read it")};
        csv_set_delim(&m_parser, static_cast<unsigned char>(separator));
        csv_set_space_func(&m_parser, isBlank);
        RowCollector collector;
        const auto length = static_cast<std::size_t>(text.size());
        // csv_parse returns how many bytes it consumed; fewer than the whole text means it stopped
        // on an error.
        const std::size_t parsed = csv_parse(&m_parser, text.constData(), length, RowCollector::cell,
                                             RowCollector::rowEnd, &collector);
        if (parsed != length)
            return failure(collector, false);
        // csv_fini delivers the last cell and row when the text does not end with a line break, so
        // it gets the same callbacks.
        if (csv_fini(&m_parser, RowCollector::cell, RowCollector::rowEnd, &collector) != 0 ||
            csv_error(&m_parser) != CSV_SUCCESS)
            return failure(collector, true);
        CsvTable table;
        table.rows = std::move(collector.rows);
        table.separator = separator;
        return table;
    }

private:
    CsvFailure failure(const RowCollector &collector, bool atEnd)
    {
        // Only CSV_EPARSE is a quoting fault; any other error means libcsv could not allocate.
        // atEnd tells a quote left open at the end of the text from a bad quote in the middle.
        if (csv_error(&m_parser) != CSV_EPARSE)
            return CsvFailure{QStringLiteral("there is not enough memory to read it")};
        if (atEnd)
            return CsvFailure{
                QStringLiteral("row %1 opens a quote that is never closed").arg(rowNumber(collector))};
        return CsvFailure{QStringLiteral("row %1 has a quote inside a cell that is not quoted, or text after "
                                         "the closing quote of a cell")
                              .arg(rowNumber(collector))};
    }

    csv_parser m_parser{};
    bool m_ready = false;
};

} // namespace

std::variant<CsvTable, CsvFailure> readCsv(const QByteArray &bytes)
{
    if (bytes.size() > largestCreditsFile)
        return CsvFailure{creditsFileTooLargeReason()};
    const SpreadsheetText text = spreadsheetText(bytes);
    // A NUL byte in the converted text is taken to mean the file is not text at all.
    if (text.utf8.contains('\0'))
        return CsvFailure{QStringLiteral("it is not a text file")};
    Parser parser;
    auto result = parser.read(text.utf8, detectSeparator(text.utf8));
    if (auto *table = std::get_if<CsvTable>(&result))
        table->encoding = text.encoding;
    return result;
}

std::variant<CsvTable, CsvFailure> readCsvFile(const QString &path)
{
    auto bytes = readCreditsFileBytes(path);
    if (const auto *failure = std::get_if<TableFailure>(&bytes))
        return *failure;
    return readCsv(std::get<QByteArray>(bytes));
}

} // namespace quillaby
