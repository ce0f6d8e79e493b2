/*
 * Parses XML from text and from files and checks the resulting tree: names, attributes, content,
 * parents and the order of children. Malformed input and lookups that miss must raise
 * XmlParserException, and the tests match its message, mostly by a fragment.
 */
#include "app/util/xml_parser.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/scratch_folder.h"

using ::testing::HasSubstr;

namespace {

XmlDocument ParseText(const std::string& text) {
    return XmlParser(XmlParser::InputType::Text, text).Parse();
}

TEST(XmlParser, ReadsElementsAttributesAndTextInDocumentOrder) {
    XmlDocument doc = ParseText(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<ui name=\"main menu\">\n"
        "  <!-- buttons -- of the -->\n"
        "  <btn id=\"ok\" size=\"big\">Go 出发</btn>\n"
        "  <sep/>tail\n"
        "  <btn id=\"no\"/>\n"
        "  <list><item_1>a</item_1><item_1>b</item_1></list>\n"
        "</ui>");
    // Refers into the document, so doc has to stay alive while the elements are used.
    XmlElement& ui = *doc.RootNode;
    EXPECT_EQ(ui.Name, "ui");
    EXPECT_EQ(ui.Parent, nullptr);
    EXPECT_EQ(ui["name"].Content, "main menu");
    EXPECT_EQ(ui["name"].ParentNode, &ui);
    // The four are btn, sep, btn and list; the comment, with dashes inside it, adds no child.
    ASSERT_EQ(ui.Children.size(), 4u);
    // Two children have this name, and the lookup gives the first. The second is reached below by
    // its position.
    XmlElement& ok = ui.Children["btn"];
    EXPECT_EQ(ok["id"].Content, "ok");
    EXPECT_EQ(ok.Attributes.at(1).Name, "size");
    EXPECT_EQ(ok.Content, "Go 出发");
    EXPECT_EQ(ok.Parent, &ui);
    EXPECT_EQ(ui.Children.at(1).Name, "sep");
    EXPECT_EQ(ui.Content, "tail\n  ");  // text after a self-closing child belongs to the parent
    EXPECT_EQ(ui.Children.at(2)["id"].Content, "no");
    XmlElement& list = ui.Children["list"];
    EXPECT_EQ(list.Children.at(0).Content, "a");
    EXPECT_EQ(list.Children.at(1).Content, "b");
}

TEST(XmlParser, ParsesFromTheFirstCharacterWithoutADeclarationOrAfterAByteOrderMark) {
    // All three inputs must give the same tree, so neither the mark nor the declaration may be
    // taken for text or an element.
    for (const char* xml :
         {"<a><b/></a>", "\xEF\xBB\xBF<a><b/></a>", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<a><b/></a>"}) {
        XmlDocument doc = ParseText(xml);
        EXPECT_EQ(doc.RootNode->Name, "a");
        EXPECT_EQ(doc.RootNode->Children.at(0).Name, "b");
    }
}

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(XmlParser, RefusesWhatItCannotRead) {
    // `message` is a fragment that the exception's text must contain.
    struct Case {
        std::string xml, message;
    };
    const Case cases[] = {
        {"<a x=y/>", "Invalid XML attribute syntax."},
        {"<a x=\"y/>", "ends early"},
        {"<a><b></a>", "Tag not matching"},
        {"<a><b>", "ends inside <b>"},
        {"<a", "ends inside the tag"},
        {"<a><!-- never closed", "ends inside a comment"},
        {"loose text <a/>", "Text outside any element."},
        {"<a/></b>", "outside any element"},
        {"<a></a>trailing", "Text outside any element."},
        {"<a>x</a><b>y</b>", "A second top-level element <b>."},
        {"<a>x</a", "ends inside the tag </a>"},
        {Repeat("<a>", 10000), "nests deeper"},
    };
    // A normal return from the parser reaches ADD_FAILURE, and an exception of another type is not
    // caught here and fails the test. Only 40 characters are printed because the last input is
    // 30000 long.
    for (const Case& c : cases) {
        try {
            ParseText(c.xml);
            ADD_FAILURE() << "no exception for " << c.xml.substr(0, 40);
        } catch (const XmlParserException& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.xml.substr(0, 40);
        }
    }
}

TEST(XmlParser, DeepButAllowedNestingAndLookupsThatMiss) {
    // Nesting of exactly kMaxDepth is still accepted, so the limit is inclusive.
    XmlDocument doc = ParseText(Repeat("<n>", XmlParser::kMaxDepth) + Repeat("</n>", XmlParser::kMaxDepth));
    // A missing child or attribute throws; the lookup does not create an empty one as a std::map
    // would.
    EXPECT_THROW(doc.RootNode->Children["m"], XmlParserException);
    EXPECT_THROW((*doc.RootNode)["missing"], XmlParserException);
    try {
        (*doc.RootNode)["missing"];
    } catch (const XmlParserException& e) {
        // This message is compared whole, including the name that was looked up.
        EXPECT_STREQ(e.what(), "No attribute found with index: missing");
    }
}

TEST(XmlParser, ReadsAFileAndNamesOneItCannotOpen) {
    ladder::testing::ScratchFolder folder;
    auto path = folder.Write("menu.xml", "<menu><item>Play</item></menu>");
    XmlDocument doc = XmlParser(XmlParser::InputType::File, path.string()).Parse();
    EXPECT_EQ(doc.RootNode->Children["item"].Content, "Play");

    std::string missing = (folder.path() / "none.xml").string();
    // Constructor and Parse both sit inside the try, so it does not matter which of them reports
    // the file.
    try {
        XmlParser(XmlParser::InputType::File, missing).Parse();
        ADD_FAILURE() << "no exception for a missing file";
    } catch (const XmlParserException& e) {
        EXPECT_THAT(e.what(), HasSubstr(missing));
    }
}

}  // namespace
