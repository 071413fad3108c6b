/*
 * Reads the sheets of an OpenDocument spreadsheet by streaming content.xml through liborcus'
 * namespace-aware SAX parser into ContentHandler. Attributes collects each element's attributes as
 * they arrive, and start_element takes them. Table, row and cell elements then move a row and
 * column cursor. A cell's text comes from its paragraphs, or else from its office value. Each
 * finished row is copied into a SheetGrid as many times as it repeats, and each finished table
 * takes the grid's rows. The first cell beyond the grid's limits makes sheets() return a failure
 * naming that sheet.
 */
#include "OdsReader.h"

#include "NumberFormat.h"
#include "OrcusXml.h"
#include "SheetGrid.h"
#include "ZipDirectory.h"

#include <QCoreApplication>
#include <charconv>
#include <optional>

namespace quillaby {

namespace {

// Elements and attributes are matched by namespace URI, not by prefix, so a file that uses other
// prefixes reads the same.
constexpr std::string_view officeNamespace = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view tableNamespace = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view textNamespace = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view drawingNamespace = "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0";
// More blanks than this in one text:s element are not a credit.
constexpr std::int64_t mostBlanks = 1000;

// A repeat count: at least 1; a count beyond the largest sheet stays just beyond it.
std::int64_t countOf(std::string_view text)
{
    std::int64_t count = 1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // A failed parse or a count of 0 or less gives 1, so every row, cell or blank run spans at
    // least one position.
    if (error != std::errc() || count < 1)
        return 1;
    // The cap is twice the grid's cell count, 2 × 65536 × 1024 = 134217728. A huge repeat
    // therefore still crosses the limits, but loops over it stay bounded.
    return std::min<std::int64_t>(count, 2 * SheetGrid::largestRowCount * SheetGrid::largestColumnCount);
}

// The attributes of the element that starts next.
struct Attributes
{
    // These defaults are what an element without the attribute means: one row, one column, one
    // blank.
    std::int64_t rowsRepeated = 1;
    std::int64_t columnsRepeated = 1;
    std::int64_t blanks = 1;
    QString tableName;
    // Stays unset when the cell carries no office value attribute; endCell then treats the cell as
    // empty.
    std::optional<QString> value;

    void read(const orcus::sax_ns_parser_attribute &attribute)
    {
        if (inNamespace(attribute.ns, tableNamespace)) {
            if (attribute.name == "number-rows-repeated")
                rowsRepeated = countOf(attribute.value);
            else if (attribute.name == "number-columns-repeated")
                columnsRepeated = countOf(attribute.value);
            else if (attribute.name == "name")
                tableName = fromUtf8(attribute.value);
        } else if (inNamespace(attribute.ns, textNamespace) && attribute.name == "c") {
            // text:c belongs to a text:s element; the min turns c="99999" into 1000 blanks.
            blanks = std::min(countOf(attribute.value), mostBlanks);
        } else if (inNamespace(attribute.ns, officeNamespace)) {
            readValue(attribute);
        }
    }

private:
    // What a cell without text shows.
    void readValue(const orcus::sax_ns_parser_attribute &attribute)
    {
        // Text, date and time values overwrite whatever is already set, while a plain office:value
        // only fills an unset one. So a date cell that also has office:value shows its date text,
        // whatever the attribute order.
        if (attribute.name == "string-value" || attribute.name == "date-value" ||
            attribute.name == "time-value")
            value = fromUtf8(attribute.value);
        else if (attribute.name == "boolean-value")
            value = attribute.value == "true" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        else if (attribute.name == "value" && !value)
            value = shownNumber(fromUtf8(attribute.value).toDouble(), QStringLiteral("General"),
                                defaultDateOrigin());
    }
};

// A non-empty cell of the current row, kept until the row ends so the row's repeat count can copy
// it. column is where the cell starts and repeated is how many columns it spans.
struct RowCell
{
    std::int64_t column;
    std::int64_t repeated;
    QString text;
};

// Walks content.xml: tables, rows, cells and the paragraphs in them.
class ContentHandler
{
public:
    // Attributes are reported before their element's start_element, so they collect in m_next
    // until that call takes them.
    void attribute(const orcus::sax_ns_parser_attribute &attribute) { m_next.read(attribute); }

    void start_element(const orcus::sax_ns_parser_element &element)
    {
        // The attributes are taken before the skip test, so a skipped element's attributes never
        // carry over to the next element.
        const Attributes attributes = std::exchange(m_next, Attributes());
        // Inside a skipped element, every nested start raises the count and every end lowers it,
        // so everything up to the matching end is ignored.
        if (m_skipped > 0 || isSkipped(element)) {
            ++m_skipped;
            return;
        }
        if (inNamespace(element.ns, tableNamespace))
            startTableElement(element.name, attributes);
        else if (m_inCell && inNamespace(element.ns, textNamespace))
            startTextElement(element.name, attributes);
    }

    void end_element(const orcus::sax_ns_parser_element &element)
    {
        if (m_skipped > 0) {
            --m_skipped;
            return;
        }
        // Text elements need no end handling: the paragraph count and the text persist until the
        // cell ends.
        if (!inNamespace(element.ns, tableNamespace))
            return;
        if (element.name == "table")
            endTable();
        else if (element.name == "table-row")
            endRow();
        else if (element.name == "table-cell" || element.name == "covered-table-cell")
            endCell();
    }

    void characters(std::string_view text, bool)
    {
        // Characters count only inside a paragraph of a cell, so whitespace between table elements
        // is dropped. Text inside nested spans is kept because those elements are not skipped.
        if (m_skipped == 0 && m_paragraphs > 0)
            m_cellText += fromUtf8(text);
    }

    std::variant<std::vector<CreditsSheet>, TableFailure> sheets()
    {
        // One sheet that is too large discards every sheet already read.
        if (m_tooLarge)
            return TableFailure{sheetTooLargeReason(m_tooLargeSheet)};
        return std::move(m_sheets);
    }

private:
    // Notes, drawings and tables inside cells are not the cell's text.
    bool isSkipped(const orcus::sax_ns_parser_element &element) const
    {
        return (inNamespace(element.ns, officeNamespace) && element.name == "annotation") ||
               inNamespace(element.ns, drawingNamespace) ||
               (m_inCell && inNamespace(element.ns, tableNamespace) && element.name == "table");
    }

    void startTableElement(std::string_view name, const Attributes &attributes)
    {
        if (name == "table") {
            // The new sheet is pushed at once with no rows and gets them in endTable; the grid and
            // the row cursor start over.
            m_sheets.push_back({attributes.tableName, {}});
            m_grid = SheetGrid();
            m_row = 0;
        } else if (name == "table-row") {
            // The row's cells are only gathered here; they are written to the grid in endRow.
            m_rowRepeated = attributes.rowsRepeated;
            m_rowCells.clear();
            m_column = 0;
        } else if (name == "table-cell" || name == "covered-table-cell") {
            // Covered cells are handled like cells, so the cells a merge covers still take up
            // their columns.
            m_inCell = true;
            m_cellRepeated = attributes.columnsRepeated;
            m_cellValue = attributes.value;
            m_cellText.clear();
            m_paragraphs = 0;
        }
    }

    void startTextElement(std::string_view name, const Attributes &attributes)
    {
        if (name == "p" || name == "h") {
            // Second and later paragraphs start a new line: paragraphs "A" and "B" give "A\nB".
            if (m_paragraphs++ > 0)
                m_cellText += u'\n';
        } else if (m_paragraphs > 0 && name == "s") {
            // A text:s without text:c stands for a single blank.
            m_cellText += QString(attributes.blanks, u' ');
        } else if (m_paragraphs > 0 && name == "tab") {
            m_cellText += u' ';
        } else if (m_paragraphs > 0 && name == "line-break") {
            m_cellText += u'\n';
        }
    }

    void endCell()
    {
        if (!m_inCell)
            return;
        m_inCell = false;
        // Paragraph text wins over the stored value even when it is empty, so a cell with one
        // empty paragraph stays empty.
        const QString text = m_paragraphs > 0 ? m_cellText : m_cellValue.value_or(QString());
        if (!text.isEmpty())
            m_rowCells.push_back({m_column, m_cellRepeated, text});
        // The column advances for empty cells too: a cell at column 2 with columns-repeated 3
        // moves the next cell to column 5.
        m_column += m_cellRepeated;
    }

    void endRow()
    {
        // Rows without text are skipped whole, so a blank row repeated a million times costs only
        // the cursor step. A row with text is written once per repeat.
        for (std::int64_t repeat = 0; repeat < m_rowRepeated && !m_rowCells.empty() && !m_tooLarge;
             ++repeat) {
            for (const RowCell &cell : m_rowCells) {
                for (std::int64_t column = cell.column; column < cell.column + cell.repeated; ++column) {
                    // Stops at the first cell beyond the limits. m_row is not advanced, but
                    // m_tooLarge already fails the whole read.
                    if (!m_grid.set(m_row + repeat, column, cell.text))
                        return tooLarge();
                }
            }
        }
        m_row += m_rowRepeated;
    }

    void endTable()
    {
        // A table end with no started sheet is ignored.
        if (m_sheets.empty())
            return;
        m_sheets.back().rows = m_grid.takeRows();
    }

    void tooLarge()
    {
        m_tooLarge = true;
        if (!m_sheets.empty())
            m_tooLargeSheet = m_sheets.back().name;
    }

    Attributes m_next;
    int m_skipped = 0;
    std::vector<CreditsSheet> m_sheets;
    SheetGrid m_grid;
    std::int64_t m_row = 0;
    std::int64_t m_rowRepeated = 1;
    std::vector<RowCell> m_rowCells;
    std::int64_t m_column = 0;
    bool m_inCell = false;
    std::int64_t m_cellRepeated = 1;
    std::optional<QString> m_cellValue;
    QString m_cellText;
    int m_paragraphs = 0;
    bool m_tooLarge = false;
    QString m_tooLargeSheet;
};

// The same reason covers a missing content.xml, malformed XML and a file without tables.
QString damagedReason()
{
    return QCoreApplication::translate("quillaby::OdsReader",
                                       "it is damaged or not an OpenDocument spreadsheet");
}

} // namespace

bool isEncryptedOds(const QByteArray &bytes)
{
    // Encrypted parts are listed in the manifest with encryption-data entries; a plain substring
    // search finds them without parsing the XML.
    const std::optional<std::string> manifest = zipPart(bytes, "META-INF/manifest.xml");
    return manifest && manifest->find("encryption-data") != std::string::npos;
}

std::variant<std::vector<CreditsSheet>, TableFailure> readOdsSheets(const QByteArray &bytes)
{
    const std::optional<std::string> content = zipPart(bytes, "content.xml");
    if (!content)
        return TableFailure{damagedReason()};
    ContentHandler handler;
    try {
        // parseXml rethrows bad_alloc, so running out of memory reaches the catch below instead of
        // being reported as damage.
        if (!parseXml(*content, handler))
            return TableFailure{damagedReason()};
    } catch (const std::bad_alloc &) {
        return TableFailure{
            QCoreApplication::translate("quillaby::OdsReader", "there is not enough memory to read it")};
    }
    auto sheets = handler.sheets();
    // A file with no table elements is reported as damaged rather than as an empty list.
    if (const auto *read = std::get_if<std::vector<CreditsSheet>>(&sheets); read && read->empty())
        return TableFailure{damagedReason()};
    return sheets;
}

} // namespace quillaby
