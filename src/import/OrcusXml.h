#pragma once

#include <new>
#include <orcus/sax_ns_parser.hpp>
#include <orcus/xml_namespace.hpp>
#include <string>
#include <string_view>

namespace quillaby {

inline bool inNamespace(orcus::xmlns_id_t ns, std::string_view uri)
{
    return ns != orcus::XMLNS_UNKNOWN_ID && std::string_view(ns) == uri;
}

// Hands liborcus' parser's calls on to a handler and counts the open elements.
template <typename Handler> class BalancedHandler
{
public:
    explicit BalancedHandler(Handler &handler) : m_handler(handler) {}

    void doctype(const orcus::sax::doctype_declaration &) {}
    void start_declaration(std::string_view) {}
    void end_declaration(std::string_view) {}
    void start_element(const orcus::sax_ns_parser_element &element)
    {
        ++depth;
        m_handler.start_element(element);
    }
    void end_element(const orcus::sax_ns_parser_element &element)
    {
        --depth;
        m_handler.end_element(element);
    }
    void characters(std::string_view text, bool transient) { m_handler.characters(text, transient); }
    void attribute(std::string_view, std::string_view) {}
    void attribute(const orcus::sax_ns_parser_attribute &attribute) { m_handler.attribute(attribute); }

    int depth = 0;

private:
    Handler &m_handler;
};

// Parses an XML part with liborcus' parser; false when it is not well-formed,
// also when it ends before its elements are closed. Running out of memory is
// left to the caller.
template <typename Handler> bool parseXml(const std::string &xml, Handler &handler)
{
    BalancedHandler<Handler> balanced(handler);
    try {
        orcus::xmlns_repository namespaces;
        orcus::xmlns_context context = namespaces.create_context();
        orcus::sax_ns_parser<BalancedHandler<Handler>> parser(xml.data(), xml.size(), context, balanced);
        parser.parse();
    } catch (const std::bad_alloc &) {
        throw;
    } catch (...) {
        return false;
    }
    return balanced.depth == 0;
}

} // namespace quillaby
