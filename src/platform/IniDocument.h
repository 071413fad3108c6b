#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace quillaby {

// The text of an INI file as lines, for looking up and editing single keys
// while every other byte of the file stays as it was: comments, other
// sections and keys, blank lines, line endings and a byte order mark. Each
// line is read once, so lookups cost no more than comparing names.
//
// "[name]" starts a section; "key=value" lines inside it hold keys; lines
// starting with ";" are comments. Section and key names compare without
// regard to letter case; where a section or a key occurs twice, the first
// one counts. Lines are read as UTF-8, or as Latin-1 when they are not valid
// UTF-8 (files written in an 8-bit code page); new lines are written as UTF-8.
class IniDocument
{
public:
    static IniDocument fromBytes(const QByteArray &bytes);
    QByteArray toBytes() const;

    // The value of the key with blanks at both ends removed; none when the key is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // Replaces the key's line, adds the key at the end of its section, or
    // adds the section at the end of the file. Names and value must be
    // single-line texts (see isStorable).
    void setValue(const QString &section, const QString &key, const QString &value);

    // Removes every line of the key in its section.
    void removeKey(const QString &section, const QString &key);

    // Whether a section name, key or value can be stored without changing the
    // file's structure and read back under the same names: no line breaks,
    // no blanks at either end of a name, a key that is not empty and holds no
    // "=" and does not start with "[" or ";", no "]" in a section name.
    static bool isStorable(const QString &section, const QString &key, const QString &value);

private:
    // What a line holds, read once when the line is made.
    struct Meaning
    {
        enum Kind
        {
            Other,
            Section,
            Key
        };
        Kind kind = Other;
        QString name;
        QString value;
    };
    struct Line
    {
        QByteArray text;
        QByteArray ending; // "\n", "\r\n", or empty for a last line without one
        Meaning meaning;
    };
    static Line makeLine(QByteArray text, QByteArray ending);
    // Lines [first, last) of a section's body, after its header line.
    using Range = std::pair<int, int>;

    std::optional<Range> sectionBody(const QString &section) const;
    std::vector<int> keyLines(Range body, const QString &key, bool firstOnly) const;
    void insertLine(int index, const QByteArray &text);

    QByteArray m_byteOrderMark;
    std::vector<Line> m_lines;
    QByteArray m_newline = "\n";
};

} // namespace quillaby
