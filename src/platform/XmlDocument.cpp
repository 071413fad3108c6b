#include "XmlDocument.h"

#include "AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <new>
#include <pugixml.hpp>
#include <sstream>

namespace quillaby {

namespace {

const QByteArray declaration("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n");

// Default parsing expands only the predefined entities and character
// references: a document type declaration is skipped, never followed.
// A text of blanks alone is kept as the element's text.
constexpr unsigned parseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

pugi::xml_node node(pugi::xml_node_struct *handle)
{
    return pugi::xml_node(handle);
}

QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text);
}

void appendReference(QByteArray &out, char32_t code)
{
    out += "&#" + QByteArray::number(static_cast<quint32>(code)) + ';';
}

// The serialised document (UTF-8) as ISO-8859-1. Markup is ASCII, so only
// text and attribute values can hold other characters, and a character
// reference stands for them there. A carriage return in a text is written as
// a reference too, since a parser turns a raw one into a line feed.
QByteArray toLatin1WithReferences(const std::string &utf8)
{
    const QString text = QString::fromStdString(utf8);
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (code == U'\r' || code > 0xFF)
            appendReference(out, code);
        else
            out += static_cast<char>(code);
    }
    return out;
}

} // namespace

QString XmlElement::name() const
{
    return fromUtf8(node(m_node).name());
}

std::optional<QString> XmlElement::attribute(const QString &name) const
{
    const pugi::xml_attribute found = node(m_node).attribute(name.toUtf8().constData());
    if (!found)
        return std::nullopt;
    return fromUtf8(found.value());
}

QString XmlElement::text() const
{
    return fromUtf8(node(m_node).child_value());
}

XmlElement XmlElement::firstChild(const QString &name) const
{
    return XmlElement(node(m_node).child(name.toUtf8().constData()).internal_object());
}

int XmlElement::childCount(const QString &name) const
{
    // The range keeps a pointer to the name: the bytes must outlive the loop.
    const QByteArray utf8Name = name.toUtf8();
    int count = 0;
    for ([[maybe_unused]] pugi::xml_node child : node(m_node).children(utf8Name.constData()))
        ++count;
    return count;
}

XmlElement XmlElement::child(const QString &name, int index) const
{
    if (index < 0)
        return XmlElement();
    const QByteArray utf8Name = name.toUtf8();
    for (pugi::xml_node child : node(m_node).children(utf8Name.constData())) {
        if (index-- == 0)
            return XmlElement(child.internal_object());
    }
    return XmlElement();
}

void XmlElement::addAttribute(const QString &name, const QString &value)
{
    node(m_node).append_attribute(name.toUtf8().constData()).set_value(value.toUtf8().constData());
}

XmlElement XmlElement::appendChild(const QString &name, const QString &text)
{
    pugi::xml_node child = node(m_node).append_child(name.toUtf8().constData());
    if (!text.isEmpty())
        child.text().set(text.toUtf8().constData());
    return XmlElement(child.internal_object());
}

XmlDocument::XmlDocument() : m_document(std::make_unique<pugi::xml_document>()) {}

XmlDocument::~XmlDocument() = default;

std::unique_ptr<XmlDocument> XmlDocument::load(const QString &path)
{
    // Only plain files: a device or a pipe could block or never end.
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || info.size() > maxFileSize || !file.open(QIODevice::ReadOnly))
        return std::make_unique<XmlDocument>();
    try {
        // As much as the file holds: a read reserves all that it is asked for.
        return fromBytes(file.read(std::min(file.size(), maxFileSize)));
    } catch (const std::bad_alloc &) {
        return std::make_unique<XmlDocument>(); // a file too large for the memory left
    }
}

std::unique_ptr<XmlDocument> XmlDocument::fromBytes(const QByteArray &bytes)
{
    auto document = std::make_unique<XmlDocument>();
    // The encoding comes from a byte order mark or the declaration; UTF-8 without
    // either. A tree that does not fit in memory is a failure like any other.
    const pugi::xml_parse_result result =
        document->m_document->load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), parseOptions);
    if (!result) // a truncated or broken file keeps nothing of what was parsed
        document->m_document->reset();
    return document;
}

XmlElement XmlDocument::root() const
{
    return XmlElement(m_document->document_element().internal_object());
}

XmlElement XmlDocument::createRoot(const QString &name)
{
    m_document->reset();
    return XmlElement(m_document->append_child(name.toUtf8().constData()).internal_object());
}

QByteArray XmlDocument::toBytes() const
{
    std::ostringstream utf8;
    m_document->save(utf8, "\t", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    return declaration + toLatin1WithReferences(utf8.str());
}

std::optional<QString> XmlDocument::save(const QString &path) const
{
    return writeFileAtomically(path, toBytes());
}

} // namespace quillaby
