#pragma once
/// A small XML reader for simple documents: elements, attributes in double quotes, text and comments. It decodes no
/// entities, and names hold letters, digits and "_" only. Anything it cannot read throws `XmlParserException`: an
/// unquoted attribute, a closing tag that does not match, a document that ends inside an element or a tag, text, a
/// closing tag or a second element outside the root, or elements nested deeper than `XmlParser::kMaxDepth`.
///
///     XmlDocument doc = XmlParser(XmlParser::InputType::Text, R"(<ui><btn id="ok">Go</btn></ui>)").Parse();
///     XmlElement& btn = doc.RootNode->Children["btn"];
///     btn["id"].Content;   // "ok"
///     btn.Content;         // "Go"

#include <cstddef>
#include <istream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class XmlParserException : public std::runtime_error {
public:
    XmlParserException() : std::runtime_error("XML parser error") {}
    explicit XmlParserException(const std::string& message) : std::runtime_error(message) {}
};

class XmlElement;

struct XmlAttribute {
    std::string Name;
    /// The value without its quotes, spaces kept.
    std::string Content;
    XmlElement* ParentNode = nullptr;
};

/// Elements in document order; owns them.
class XmlElementList {
public:
    /// The first element named `name`; throws when there is none.
    XmlElement& operator[](std::string_view name) const;
    XmlElement& at(size_t index) const { return *items_.at(index); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    XmlElement& Add(std::unique_ptr<XmlElement> element);

private:
    friend class XmlElement;
    std::vector<std::unique_ptr<XmlElement>> items_;
};

class XmlElement {
public:
    std::string Name;
    /// The element's text; a later text of the same element replaces an earlier one.
    std::string Content;
    /// Null for the root.
    XmlElement* Parent = nullptr;
    XmlElementList Children;
    std::vector<XmlAttribute> Attributes;

    XmlElement() = default;
    XmlElement(const XmlElement&) = delete;
    XmlElement& operator=(const XmlElement&) = delete;
    /// Frees the tree without recursion, so that depth costs no stack.
    ~XmlElement();

    /// The first attribute named `name`; throws when there is none.
    const XmlAttribute& operator[](std::string_view name) const;
    XmlElement& AddChild(std::unique_ptr<XmlElement> element);
    void AddAttribute(XmlAttribute attribute);

private:
    std::vector<std::unique_ptr<XmlElement>> TakeChildren();
};

struct XmlDocument {
    std::unique_ptr<XmlElement> RootNode;
};

class XmlParser {
public:
    enum class InputType { Text = 0, File = 1 };
    /// Deeper documents are refused: no real one comes near, and a hostile one must not cost unbounded memory.
    static constexpr int kMaxDepth = 256;

    /// `input` is the XML text or the path of a file holding it.
    XmlParser(InputType inputType, std::string input) : _inputType(inputType), _input(std::move(input)) {}

    XmlDocument Parse();

    static std::string ReadAlphanumericalName(std::istream& reader);
    /// The characters up to `stopSign`, which is left unread; throws when the input ends first.
    static std::string ReadName(std::istream& reader, char stopSign);
    static void ReadAttribute(std::istream& reader, XmlElement& element);
    static std::unique_ptr<std::istream> CreateStreamFromString(const std::string& content);

private:
    std::unique_ptr<std::istream> OpenInput() const;

    InputType _inputType;
    std::string _input;
    std::unique_ptr<std::istream> _inputStream;
    XmlDocument _xmlDocument;
};
