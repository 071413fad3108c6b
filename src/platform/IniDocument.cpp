#include "IniDocument.h"

#include <QStringDecoder>

namespace quillaby {

namespace {

const QByteArray utf8ByteOrderMark("\xEF\xBB\xBF");

QString decodeLine(const QByteArray &text)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString line = utf8(text);
    return utf8.hasError() ? QString::fromLatin1(text) : line;
}

bool sameName(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool isBlank(const QByteArray &text)
{
    return text.trimmed().isEmpty();
}

} // namespace

IniDocument::Line IniDocument::makeLine(QByteArray text, QByteArray ending)
{
    Line made{std::move(text), std::move(ending), {}};
    const QString line = decodeLine(made.text).trimmed();
    const qsizetype equals = line.indexOf(u'=');
    if (line.startsWith(u'[')) {
        const qsizetype close = line.indexOf(u']');
        made.meaning = {Meaning::Section, line.mid(1, close < 0 ? -1 : close - 1).trimmed(), {}};
    } else if (!line.startsWith(u';') && equals >= 0) {
        made.meaning = {Meaning::Key, line.left(equals).trimmed(), line.mid(equals + 1).trimmed()};
    }
    return made;
}

IniDocument IniDocument::fromBytes(const QByteArray &bytes)
{
    IniDocument document;
    QByteArrayView rest(bytes);
    if (rest.startsWith(utf8ByteOrderMark)) {
        document.m_byteOrderMark = utf8ByteOrderMark;
        rest = rest.sliced(utf8ByteOrderMark.size());
    }
    bool newlineKnown = false;
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        if (end < 0) {
            document.m_lines.push_back(makeLine(rest.toByteArray(), {}));
            break;
        }
        const bool crlf = end > 0 && rest[end - 1] == '\r';
        const qsizetype textLength = crlf ? end - 1 : end;
        Line line =
            makeLine(rest.first(textLength).toByteArray(), crlf ? QByteArray("\r\n") : QByteArray("\n"));
        if (!newlineKnown) {
            document.m_newline = line.ending;
            newlineKnown = true;
        }
        document.m_lines.push_back(std::move(line));
        rest = rest.sliced(end + 1);
    }
    return document;
}

QByteArray IniDocument::toBytes() const
{
    QByteArray bytes = m_byteOrderMark;
    for (const Line &line : m_lines)
        bytes += line.text + line.ending;
    return bytes;
}

std::optional<IniDocument::Range> IniDocument::sectionBody(const QString &section) const
{
    const int count = static_cast<int>(m_lines.size());
    for (int header = 0; header < count; ++header) {
        const Meaning &meaning = m_lines[header].meaning;
        if (meaning.kind != Meaning::Section || !sameName(meaning.name, section))
            continue;
        int end = header + 1;
        while (end < count && m_lines[end].meaning.kind != Meaning::Section)
            ++end;
        return Range{header + 1, end};
    }
    return std::nullopt;
}

std::vector<int> IniDocument::keyLines(Range body, const QString &key, bool firstOnly) const
{
    std::vector<int> found;
    for (int index = body.first; index < body.second; ++index) {
        const Meaning &meaning = m_lines[index].meaning;
        if (meaning.kind == Meaning::Key && sameName(meaning.name, key)) {
            found.push_back(index);
            if (firstOnly)
                break;
        }
    }
    return found;
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const
{
    const std::optional<Range> body = sectionBody(section);
    if (!body)
        return std::nullopt;
    const std::vector<int> lines = keyLines(*body, key, true);
    if (lines.empty())
        return std::nullopt;
    return m_lines[lines.front()].meaning.value;
}

void IniDocument::insertLine(int index, const QByteArray &text)
{
    if (index == static_cast<int>(m_lines.size()) && !m_lines.empty() && m_lines.back().ending.isEmpty())
        m_lines.back().ending = m_newline;
    m_lines.insert(m_lines.begin() + index, makeLine(text, m_newline));
}

void IniDocument::setValue(const QString &section, const QString &key, const QString &value)
{
    const QByteArray keyLine = (key + u'=' + value).toUtf8();
    const std::optional<Range> body = sectionBody(section);
    if (!body) {
        insertLine(static_cast<int>(m_lines.size()), (u'[' + section + u']').toUtf8());
        insertLine(static_cast<int>(m_lines.size()), keyLine);
        return;
    }
    const std::vector<int> lines = keyLines(*body, key, true);
    if (!lines.empty()) {
        m_lines[lines.front()] = makeLine(keyLine, m_lines[lines.front()].ending);
        return;
    }
    // After the section's last non-blank line, so that blank lines before the next section stay there.
    int after = body->first;
    for (int index = body->first; index < body->second; ++index) {
        if (!isBlank(m_lines[index].text))
            after = index + 1;
    }
    insertLine(after, keyLine);
}

void IniDocument::removeKey(const QString &section, const QString &key)
{
    const std::optional<Range> body = sectionBody(section);
    if (!body)
        return;
    const std::vector<int> lines = keyLines(*body, key, false);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        m_lines.erase(m_lines.begin() + *line);
}

bool IniDocument::isStorable(const QString &section, const QString &key, const QString &value)
{
    const auto singleLine = [](const QString &text) {
        return !text.contains(u'\n') && !text.contains(u'\r');
    };
    // Lines are read with blanks at both ends of a name removed.
    const auto withoutOuterBlanks = [](const QString &name) { return name == name.trimmed(); };
    // A key of the section without a name may be written as the file's first
    // line, where a leading byte-order mark is taken for the file's own.
    const bool keyReadsBack = !key.isEmpty() && withoutOuterBlanks(key) && !key.startsWith(u'[') &&
                              !key.startsWith(u';') && !key.startsWith(QChar(0xFEFF)) && !key.contains(u'=');
    const bool sectionReadsBack = withoutOuterBlanks(section) && !section.contains(u']');
    return singleLine(section) && singleLine(key) && singleLine(value) && keyReadsBack && sectionReadsBack;
}

} // namespace quillaby
