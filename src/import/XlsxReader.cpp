/*
 * Reads the sheets of an Excel workbook from its zip parts with liborcus' SAX parser. workbook.xml
 * gives the sheets in order, with their relationship ids and the date system. workbook.xml.rels
 * maps those ids to part paths and names the shared strings and styles parts, whose contents fill
 * a WorkbookParts. Each sheet part is then parsed by a SheetHandler that records every cell's
 * shown text and the merged areas. fill then copies the cells no merge covers into a SheetGrid.
 * Every handler collects attributes through AttributeCollector and must take them at each element
 * start.
 */
#include "XlsxReader.h"

#include "NumberFormat.h"
#include "OrcusXml.h"
#include "SheetGrid.h"
#include "ZipDirectory.h"

#include <QCoreApplication>
#include <map>
#include <optional>

namespace quillaby {

namespace {

// An id attribute in this namespace is stored as "r:id", whatever prefix the file uses.
constexpr std::string_view relationshipNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

QString tr(const char *text)
{
    return QCoreApplication::translate("quillaby::XlsxReader", text);
}

// The attributes of the element that starts next, by local name.
class AttributeCollector
{
public:
    void attribute(const orcus::sax_ns_parser_attribute &attribute)
    {
        // Attributes are keyed by local name, so a Relationship's own Id and a sheet's
        // relationship id stay apart as "Id" and "r:id". A repeated name keeps the last value.
        const bool relationship = inNamespace(attribute.ns, relationshipNamespace) && attribute.name == "id";
        m_attributes[relationship ? std::string("r:id") : std::string(attribute.name)] =
            fromUtf8(attribute.value);
    }

    // These empty handlers serve subclasses that need no end or text handling.
    void end_element(const orcus::sax_ns_parser_element &) {}
    void characters(std::string_view, bool) {}

protected:
    // The attributes of the element just started; the next element starts with none.
    std::map<std::string, QString> takeAttributes() { return std::exchange(m_attributes, {}); }

private:
    std::map<std::string, QString> m_attributes;
};

// workbook.xml: the sheets in order, and whether day numbers count from 1904.
class WorkbookHandler : public AttributeCollector
{
public:
    void start_element(const orcus::sax_ns_parser_element &element)
    {
        auto attributes = takeAttributes();
        // operator[] gives an empty string for a missing attribute, so a sheet without name or
        // r:id gets an empty one.
        if (element.name == "sheet")
            sheets.emplace_back(attributes["name"], attributes["r:id"]);
        else if (element.name == "workbookPr")
            from1904 = attributes["date1904"] == QStringLiteral("1") ||
                       attributes["date1904"] == QStringLiteral("true");
    }

    std::vector<std::pair<QString, QString>> sheets;
    bool from1904 = false;
};

// workbook.xml.rels: the parts by relationship id, and the shared strings and styles parts.
class RelationshipHandler : public AttributeCollector
{
public:
    void start_element(const orcus::sax_ns_parser_element &element)
    {
        auto attributes = takeAttributes();
        if (element.name != "Relationship")
            return;
        const std::string path = partPath(attributes["Target"]);
        targets[attributes["Id"]] = path;
        if (attributes["Type"].endsWith(QStringLiteral("/sharedStrings")))
            sharedStrings = path;
        else if (attributes["Type"].endsWith(QStringLiteral("/styles")))
            styles = path;
    }

    std::map<QString, std::string> targets;
    // These conventional paths are used when the relationships name no shared strings or styles
    // part.
    std::string sharedStrings = "xl/sharedStrings.xml";
    std::string styles = "xl/styles.xml";

private:
    // A target in the archive: from its root when it starts with "/", else from xl/.
    static std::string partPath(const QString &target)
    {
        // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both become
        // "xl/worksheets/sheet1.xml".
        if (target.startsWith(u'/'))
            return target.mid(1).toStdString();
        return (QStringLiteral("xl/") + target).toStdString();
    }
};

// The text of rich or plain text runs: the characters of <t> elements, not
// those of phonetic runs (<rPh>).
class TextRuns
{
public:
    void start(std::string_view name)
    {
        // Phonetic runs are counted rather than flagged, so text stays excluded until every open
        // rPh has closed.
        if (name == "rPh")
            ++m_phonetic;
        else if (name == "t")
            m_inText = m_phonetic == 0;
    }
    void end(std::string_view name)
    {
        if (name == "rPh")
            --m_phonetic;
        else if (name == "t")
            m_inText = false;
    }
    void characters(std::string_view text)
    {
        if (m_inText)
            m_text += fromUtf8(text);
    }
    // take clears the text, so the next string or cell starts empty.
    QString take() { return std::exchange(m_text, QString()); }

private:
    QString m_text;
    int m_phonetic = 0;
    bool m_inText = false;
};

class SharedStringsHandler : public AttributeCollector
{
public:
    void start_element(const orcus::sax_ns_parser_element &element)
    {
        // Attributes are taken and dropped only so they do not pile up into the next element.
        takeAttributes();
        m_runs.start(element.name);
    }
    void end_element(const orcus::sax_ns_parser_element &element)
    {
        m_runs.end(element.name);
        // Strings are stored in si order, which is the index an s cell's value refers to; a rich
        // string's runs join into one text.
        if (element.name == "si")
            strings.push_back(m_runs.take());
    }
    void characters(std::string_view text, bool) { m_runs.characters(text); }

    std::vector<QString> strings;

private:
    TextRuns m_runs;
};

// styles.xml: the number format of each cell format (cellXfs), by index.
class StylesHandler : public AttributeCollector
{
public:
    void start_element(const orcus::sax_ns_parser_element &element)
    {
        auto attributes = takeAttributes();
        // Custom codes are keyed by id, and codeOfCellFormat prefers them, so a custom code with a
        // built-in id replaces the built-in one.
        if (element.name == "numFmt")
            m_codes[attributes["numFmtId"].toInt()] = attributes["formatCode"];
        else if (element.name == "cellXfs")
            m_inCellFormats = true;
        else if (element.name == "xf" && m_inCellFormats)
            m_cellFormats.push_back(attributes["numFmtId"].toInt());
    }
    void end_element(const orcus::sax_ns_parser_element &element)
    {
        if (element.name == "cellXfs")
            m_inCellFormats = false;
    }

    QString codeOfCellFormat(int index) const
    {
        // An index outside the list falls back to format id 0.
        const int id =
            index >= 0 && index < static_cast<int>(m_cellFormats.size()) ? m_cellFormats[index] : 0;
        const auto custom = m_codes.find(id);
        return custom != m_codes.end() ? custom->second : builtinNumberFormat(id);
    }

private:
    std::map<int, QString> m_codes;
    std::vector<int> m_cellFormats;
    bool m_inCellFormats = false;
};

struct CellPosition
{
    std::int64_t row = 0;
    std::int64_t column = 0;
};

// "B3" as row 2, column 1; none for anything else.
std::optional<CellPosition> cellPosition(const QString &reference)
{
    std::int64_t column = 0;
    qsizetype at = 0;
    // "AA10": the first A gives 1, the second 1×26+1 = 27, and the row is 10, so the result is row
    // 9, column 26. The guard keeps the column from overflowing; a reference that long then fails
    // the digit test. Lowercase letters and $ are not accepted.
    while (at < reference.size() && reference[at] >= u'A' && reference[at] <= u'Z' && column < 1'000'000)
        column = column * 26 + (reference[at++].unicode() - u'A' + 1);
    if (column == 0 || at >= reference.size() || !reference[at].isDigit())
        return std::nullopt;
    bool ok = false;
    // toLongLong needs the whole rest to be a number, so "B3x" gives none.
    const std::int64_t row = reference.mid(at).toLongLong(&ok);
    if (!ok || row < 1)
        return std::nullopt;
    return CellPosition{row - 1, column - 1};
}

struct MergedArea
{
    CellPosition first;
    CellPosition last;

    bool covers(const CellPosition &cell) const
    {
        // The area's first cell is not covered, so it keeps its text for the whole area.
        return cell.row >= first.row && cell.row <= last.row && cell.column >= first.column &&
               cell.column <= last.column && (cell.row != first.row || cell.column != first.column);
    }
};

// What a sheet needs from the rest of the workbook to show its cells.
struct WorkbookParts
{
    std::vector<QString> sharedStrings;
    StylesHandler styles;
    // Day numbers count from 1899-12-30 unless readSheets switches the origin to 1904-01-01.
    QDate origin = defaultDateOrigin();
};

// A worksheet: each cell's value, type and format as it is shown; merged areas.
class SheetHandler : public AttributeCollector
{
public:
    explicit SheetHandler(const WorkbookParts &parts) : m_parts(parts) {}

    void start_element(const orcus::sax_ns_parser_element &element)
    {
        auto attributes = takeAttributes();
        const std::string_view name = element.name;
        if (name == "row") {
            bool ok = false;
            const std::int64_t row = attributes["r"].toLongLong(&ok);
            // A row without a usable r is the one after the previous row; m_row starts at -1, so
            // the first such row is 0. Resetting m_column puts the row's first cell without r in
            // column 0.
            m_row = ok && row >= 1 ? row - 1 : m_row + 1;
            m_column = -1;
        } else if (name == "c") {
            startCell(attributes);
        } else if (name == "v") {
            m_inValue = true;
        } else if (name == "mergeCell") {
            addMergedArea(attributes["ref"]);
        }
        // Every element goes to the text runs, so t elements inside an inline string are
        // collected.
        m_runs.start(name);
    }

    void end_element(const orcus::sax_ns_parser_element &element)
    {
        m_runs.end(element.name);
        if (element.name == "v")
            m_inValue = false;
        else if (element.name == "c")
            m_cells.emplace_back(m_cell, shownText());
    }

    void characters(std::string_view text, bool)
    {
        if (m_inValue)
            m_value += fromUtf8(text);
        m_runs.characters(text);
    }

    // The texts of the cells; false when the sheet is too large for a credits list.
    bool fill(SheetGrid &grid) const
    {
        for (const auto &[position, text] : m_cells) {
            // Each cell is checked against every merged area, so the cost is the number of cells
            // times the number of areas.
            const bool covered = std::any_of(m_merged.begin(), m_merged.end(),
                                             [&](const MergedArea &area) { return area.covers(position); });
            if (!covered && !grid.set(position.row, position.column, text))
                return false;
        }
        return true;
    }

private:
    void startCell(std::map<std::string, QString> &attributes)
    {
        const std::optional<CellPosition> at = cellPosition(attributes["r"]);
        // A cell without a valid r follows the previous cell in the same row. A cell with r moves
        // the cursor, so later cells without r continue from it.
        m_cell = at ? *at : CellPosition{m_row, m_column + 1};
        m_row = m_cell.row;
        m_column = m_cell.column;
        m_type = attributes["t"];
        // s is the index into cellXfs; a missing or non-numeric s gives 0.
        m_format = attributes["s"].toInt();
        m_value.clear();
        // Clears text left over from a previous inline string.
        m_runs.take();
    }

    void addMergedArea(const QString &reference)
    {
        // "A1:C2" gives A1 as first and C2 as last. A ref without a colon, or with an unreadable
        // half, adds no area.
        const std::optional<CellPosition> first = cellPosition(reference.section(u':', 0, 0));
        const std::optional<CellPosition> last = cellPosition(reference.section(u':', 1, 1));
        if (first && last)
            m_merged.push_back({*first, *last});
    }

    QString shownText()
    {
        if (m_type == QStringLiteral("inlineStr"))
            return m_runs.take();
        // An s cell's value is a shared string index; an index that does not parse or lies outside
        // the list gives an empty cell.
        if (m_type == QStringLiteral("s")) {
            bool ok = false;
            const qsizetype index = m_value.trimmed().toLongLong(&ok);
            return ok && index >= 0 && index < static_cast<qsizetype>(m_parts.sharedStrings.size())
                       ? m_parts.sharedStrings[static_cast<std::size_t>(index)]
                       : QString();
        }
        if (m_type == QStringLiteral("b"))
            return m_value.trimmed() == QStringLiteral("1") ? QStringLiteral("TRUE")
                                                            : QStringLiteral("FALSE");
        // Formula strings, errors and ISO dates are shown as stored, untrimmed.
        if (m_type == QStringLiteral("str") || m_type == QStringLiteral("e") || m_type == QStringLiteral("d"))
            return m_value;
        // Any other type, including a missing one, is a number shown in its cell format. A value
        // that is not a number, such as an empty v, shows nothing.
        bool ok = false;
        const double number = m_value.trimmed().toDouble(&ok);
        return ok ? shownNumber(number, m_parts.styles.codeOfCellFormat(m_format), m_parts.origin)
                  : QString();
    }

    // Borrowed from readSheets, which keeps the parts alive for the whole sheet loop.
    const WorkbookParts &m_parts;
    std::vector<std::pair<CellPosition, QString>> m_cells;
    std::vector<MergedArea> m_merged;
    TextRuns m_runs;
    std::int64_t m_row = -1;
    std::int64_t m_column = -1;
    CellPosition m_cell;
    QString m_type;
    int m_format = 0;
    QString m_value;
    bool m_inValue = false;
};

QString damagedReason()
{
    return tr("it is damaged or not an Excel workbook");
}

// Shared strings and styles are optional parts; one that is there must be well-formed.
bool readOptionalPart(const QByteArray &bytes, const std::string &name, auto &handler)
{
    const std::optional<std::string> part = zipPart(bytes, name);
    return !part || parseXml(*part, handler);
}

std::variant<std::vector<CreditsSheet>, TableFailure> readSheets(const QByteArray &bytes)
{
    const std::optional<std::string> workbookPart = zipPart(bytes, "xl/workbook.xml");
    const std::optional<std::string> relationshipPart = zipPart(bytes, "xl/_rels/workbook.xml.rels");
    WorkbookHandler workbook;
    RelationshipHandler relationships;
    // The workbook and its relationships are required, and they must list at least one sheet.
    if (!workbookPart || !relationshipPart || !parseXml(*workbookPart, workbook) ||
        !parseXml(*relationshipPart, relationships) || workbook.sheets.empty())
        return TableFailure{damagedReason()};
    WorkbookParts parts;
    SharedStringsHandler strings;
    if (!readOptionalPart(bytes, relationships.sharedStrings, strings) ||
        !readOptionalPart(bytes, relationships.styles, parts.styles))
        return TableFailure{damagedReason()};
    parts.sharedStrings = std::move(strings.strings);
    // With this origin the same day number shows a date 1462 days later than with the default
    // origin.
    if (workbook.from1904)
        parts.origin = QDate(1904, 1, 1);

    std::vector<CreditsSheet> sheets;
    // Sheets are read in workbook order; any sheet that cannot be found or parsed fails the whole
    // workbook.
    for (const auto &[name, relationship] : workbook.sheets) {
        const auto target = relationships.targets.find(relationship);
        const std::optional<std::string> part =
            target == relationships.targets.end() ? std::nullopt : zipPart(bytes, target->second);
        SheetHandler sheet(parts);
        if (!part || !parseXml(*part, sheet))
            return TableFailure{damagedReason()};
        SheetGrid grid;
        // The failure names the first sheet with a cell beyond the grid's limits.
        if (!sheet.fill(grid))
            return TableFailure{sheetTooLargeReason(name)};
        sheets.push_back({name, grid.takeRows()});
    }
    return sheets;
}

} // namespace

std::variant<std::vector<CreditsSheet>, TableFailure> readXlsxSheets(const QByteArray &bytes)
{
    // parseXml rethrows bad_alloc and the handlers let it pass, so it is caught once here.
    try {
        return readSheets(bytes);
    } catch (const std::bad_alloc &) {
        return TableFailure{tr("there is not enough memory to read it")};
    }
}

} // namespace quillaby
