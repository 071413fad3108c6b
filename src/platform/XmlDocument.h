#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace pugi {
struct xml_node_struct;
class xml_document;
} // namespace pugi

namespace quillaby {

// An element of an XmlDocument; valid while its document lives. A null
// element stands for one that was looked up but does not exist: its lookups
// give null elements, empty texts and no attributes.
class XmlElement
{
public:
    XmlElement() = default;

    bool isNull() const { return m_node == nullptr; }
    QString name() const;

    // The attribute's value; none when the element has no such attribute.
    std::optional<QString> attribute(const QString &name) const;
    // The element's text, exactly as it was written.
    QString text() const;
    XmlElement firstChild(const QString &name) const;
    int childCount(const QString &name) const;
    // The index-th child element of that name, counted from 0.
    XmlElement child(const QString &name, int index) const;

    void addAttribute(const QString &name, const QString &value);
    // Appends a child element holding the text (none when empty) and returns it.
    XmlElement appendChild(const QString &name, const QString &text = QString());

private:
    friend class XmlDocument;
    explicit XmlElement(pugi::xml_node_struct *node) : m_node(node) {}

    pugi::xml_node_struct *m_node = nullptr;
};

// An XML document declared as "iso-8859-1". Text and attribute values come
// back exactly as they were given; characters beyond ISO-8859-1 are written
// as character references, so they survive. Loading never fetches anything:
// no document type definitions and no external entities. A file that cannot
// be read, does not fit in memory or is not well-formed XML loads as a
// document without a root.
class XmlDocument
{
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument &) = delete;
    XmlDocument &operator=(const XmlDocument &) = delete;

    // Larger files are not read: the parsed tree needs several times the file's size.
    static constexpr qint64 maxFileSize = 256 * 1024 * 1024;

    static std::unique_ptr<XmlDocument> load(const QString &path);
    static std::unique_ptr<XmlDocument> fromBytes(const QByteArray &bytes);

    // Null when there is none.
    XmlElement root() const;
    XmlElement createRoot(const QString &name);

    // The document as ISO-8859-1 text, with its declaration.
    QByteArray toBytes() const;
    // Writes the document to a new file and renames it over the path, so a
    // failed save leaves an earlier file untouched. The reason on failure.
    std::optional<QString> save(const QString &path) const;

private:
    std::unique_ptr<pugi::xml_document> m_document;
};

} // namespace quillaby
