/*
 * Reads XML in one forward pass over a stream and builds a tree of elements that own their
 * children. `Parse` opens the input, skips a byte-order mark and declaration, and lets
 * `Reader::Run` choose by the next characters between a closing tag, a comment, an opening tag and
 * text. `Reader` tracks the innermost open element, to which text and new children go, and climbs
 * back through `Parent` when a tag closes. The static read functions take names, values and
 * attributes from the same stream, so what one leaves unread the next one must expect.
 */
#include "app/util/xml_parser.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace {

/// Letters and digits; bytes of multi-byte UTF-8 characters count as letters, so that text and names in any
/// language read whole.
bool IsLetterOrDigit(int c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}

bool IsSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Gives a byte as 0 to 255, or -1 at the end. The cast keeps bytes from 0x80 up positive, so they
// can't be taken for the end and `IsLetterOrDigit` sees them as letters.
int Next(std::istream& reader) {
    int c = reader.get();
    return c == std::char_traits<char>::eof() ? -1 : static_cast<unsigned char>(c);
}

int Peek(std::istream& reader) {
    int c = reader.peek();
    return c == std::char_traits<char>::eof() ? -1 : static_cast<unsigned char>(c);
}

/// A byte-order mark, which editors put before UTF-8 text, is not part of the document.
void SkipByteOrderMark(std::istream& reader) {
    constexpr unsigned char kMark[] = {0xEF, 0xBB, 0xBF};
    if (Peek(reader) != kMark[0]) return;
    reader.get();
    if (Peek(reader) == kMark[1]) {
        reader.get();
        if (Peek(reader) == kMark[2]) {
            reader.get();
            return;
        }
        // Bytes go back in reverse order, so that the stream reads as it did before the check.
        reader.putback(static_cast<char>(kMark[1]));
    }
    reader.putback(static_cast<char>(kMark[0]));
}

void SkipDeclaration(std::istream& reader) {
    SkipByteOrderMark(reader);
    if (Peek(reader) != '<') return;
    reader.get();
    if (Peek(reader) == '?') {
        std::string line;
        std::getline(reader, line);
    } else {
        reader.putback('<');
    }
}

/// Up to a ">" that follows at least two "-".
void SkipComment(std::istream& reader) {
    // Any other character resets the count: "->" leaves it at 1 and the comment goes on, while
    // "-->" reaches 2 and ends it.
    int dashes = 0;
    for (;;) {
        int c = Next(reader);
        if (c < 0) throw XmlParserException("The XML ends inside a comment.");
        if (c == '>' && dashes >= 2) return;
        dashes = c == '-' ? dashes + 1 : 0;
    }
}

/// One parse: the open element and how deep it stands.
struct Reader {
    std::istream& in;
    XmlDocument& document;
    XmlElement* current = nullptr;
    int depth = 0;

    // `Run` has already taken the first character, so it is passed in and put before the rest. The
    // "<" that ends the text stays in the stream for `Run` to read as the next tag.
    void Text(char first) {
        if (!current) throw XmlParserException("Text outside any element.");
        current->Content = first + XmlParser::ReadName(in, '<');
    }

    // The name must be that of the innermost open element: in "<a><b></a>" the element b is open
    // when a closes, so this throws. The ">" is left in the stream, where `Run` passes over it.
    void Close() {
        std::string name = XmlParser::ReadAlphanumericalName(in);
        if (!current) throw XmlParserException("A closing tag </" + name + "> outside any element.");
        if (name != current->Name) throw XmlParserException("Tag not matching");
        while (IsSpace(Peek(in))) in.get();
        if (Peek(in) < 0) throw XmlParserException("The XML ends inside the tag </" + name + ">.");
        current = current->Parent;
        --depth;
    }

    void Open() {
        auto element = std::make_unique<XmlElement>();
        element->Name = XmlParser::ReadAlphanumericalName(in);
        int end = -1;
        for (;;) {
            while (IsSpace(Peek(in))) in.get();
            end = Next(in);
            if (end < 0) throw XmlParserException("The XML ends inside the tag <" + element->Name + ">.");
            if (end == '/' || end == '>') break;
            // This is the first character of an attribute name, which `ReadAttribute` reads for
            // itself. If it can't belong to a name, the name comes out empty and the missing "="
            // throws.
            in.putback(static_cast<char>(end));
            XmlParser::ReadAttribute(in, *element);
        }
        // Ownership moves into the tree below, so a plain pointer is kept for the error text and
        // for `current`.
        XmlElement* added = element.get();
        if (current) {
            current->AddChild(std::move(element));
        } else if (document.RootNode) {
            throw XmlParserException("A second top-level element <" + added->Name + ">.");
        } else {
            document.RootNode = std::move(element);
        }
        // A self-closed element gets no content and no closing tag, so it neither becomes
        // `current` nor adds to the depth. Its ">" is passed over by `Run`.
        if (end == '/') return;
        // The root counts as 1, so 256 elements open at once are accepted and the next throws.
        if (++depth > XmlParser::kMaxDepth)
            throw XmlParserException("The XML nests deeper than " + std::to_string(XmlParser::kMaxDepth) + ".");
        current = added;
    }

    // Characters that start neither a tag nor a text, such as the spaces between tags, are
    // dropped. Input without any element ends normally and leaves `RootNode` null, which callers
    // must expect.
    void Run() {
        for (int c = Next(in); c >= 0; c = Next(in)) {
            if (c == '<') {
                int next = Peek(in);
                if (next == '/') {
                    in.get();
                    Close();
                } else if (next == '!') {
                    in.get();
                    SkipComment(in);
                } else {
                    Open();
                }
            } else if (IsLetterOrDigit(c)) {
                Text(static_cast<char>(c));
            }
        }
        if (current) throw XmlParserException("The XML ends inside <" + current->Name + ">.");
    }
};

}  // namespace

XmlElement& XmlElementList::operator[](std::string_view name) const {
    for (const auto& item : items_) {
        if (item->Name == name) return *item;
    }
    throw XmlParserException("No element found with this index: " + std::string(name));
}

XmlElement& XmlElementList::Add(std::unique_ptr<XmlElement> element) {
    items_.push_back(std::move(element));
    return *items_.back();
}

XmlElement::~XmlElement() {
    std::vector<std::unique_ptr<XmlElement>> pending = TakeChildren();
    while (!pending.empty()) {
        // The children move to the pending list before their parent is destroyed at the end of the
        // turn. Its own destructor then finds none, so destructors nest no deeper than one level.
        std::unique_ptr<XmlElement> element = std::move(pending.back());
        pending.pop_back();
        for (auto& child : element->TakeChildren()) pending.push_back(std::move(child));
    }
}

std::vector<std::unique_ptr<XmlElement>> XmlElement::TakeChildren() {
    return std::exchange(Children.items_, {});
}

const XmlAttribute& XmlElement::operator[](std::string_view name) const {
    for (const XmlAttribute& attribute : Attributes) {
        if (attribute.Name == name) return attribute;
    }
    throw XmlParserException("No attribute found with index: " + std::string(name));
}

XmlElement& XmlElement::AddChild(std::unique_ptr<XmlElement> element) {
    // The pointer to the parent stays valid because elements can't be copied and are held by
    // `unique_ptr`: a growing list moves the pointers, not the elements.
    element->Parent = this;
    return Children.Add(std::move(element));
}

void XmlElement::AddAttribute(XmlAttribute attribute) {
    attribute.ParentNode = this;
    // Attributes are stored by value, so a reference to one may dangle after another is added.
    Attributes.push_back(std::move(attribute));
}

XmlDocument XmlParser::Parse() {
    _xmlDocument = XmlDocument{};
    try {
        _inputStream = OpenInput();
        SkipDeclaration(*_inputStream);
        Reader{*_inputStream, _xmlDocument}.Run();
    } catch (...) {
        _inputStream.reset();
        // A failed parse leaves no half-built tree in the parser, and the caller gets the original
        // exception.
        _xmlDocument = XmlDocument{};
        throw;
    }
    _inputStream.reset();
    // A member isn't moved on return by itself, and copying is impossible with a `unique_ptr`
    // inside.
    return std::move(_xmlDocument);
}

std::unique_ptr<std::istream> XmlParser::OpenInput() const {
    switch (_inputType) {
        case InputType::Text:
            return CreateStreamFromString(_input);
        case InputType::File: {
            auto file = std::make_unique<std::ifstream>(_input, std::ios::binary);
            if (!file->is_open()) throw XmlParserException("Cannot open the XML file " + _input);
            return file;
        }
    }
    throw XmlParserException("No input type selected");
}

// Stops at the first other character and leaves it unread; the -1 at the end of the input fails
// the test too. The result is empty when no name stands here.
std::string XmlParser::ReadAlphanumericalName(std::istream& reader) {
    std::string name;
    for (int c = Peek(reader); IsLetterOrDigit(c) || c == '_'; c = Peek(reader))
        name += static_cast<char>(Next(reader));
    return name;
}

std::string XmlParser::ReadName(std::istream& reader, char stopSign) {
    std::string name;
    for (int c = Peek(reader); c != static_cast<unsigned char>(stopSign); c = Peek(reader)) {
        if (c < 0) throw XmlParserException("The XML ends early.");
        name += static_cast<char>(Next(reader));
    }
    return name;
}

void XmlParser::ReadAttribute(std::istream& reader, XmlElement& element) {
    XmlAttribute attribute;
    attribute.Name = ReadAlphanumericalName(reader);
    // The two reads run in this order and allow no space around "=": id = "x" throws.
    if (Next(reader) != '=' || Next(reader) != '"') throw XmlParserException("Invalid XML attribute syntax.");
    attribute.Content = ReadName(reader, '"');
    // `ReadName` stops before the closing quote, which has to go before the next attribute or the
    // end of the tag is read.
    reader.get();
    element.AddAttribute(std::move(attribute));
}

std::unique_ptr<std::istream> XmlParser::CreateStreamFromString(const std::string& content) {
    return std::make_unique<std::istringstream>(content);
}
