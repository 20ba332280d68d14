// The tree that the browser builds from a page against the program's document of it, node by node, for every
// page of the corpus: the view is shown the document's serialization, as the edit surface shows a page, and
// node paths only mean the same node on both sides when the two trees are equal.
#include "CharacterData.h"
#include "CorpusPages.h"
#include "Document.h"
#include "DocumentType.h"
#include "Element.h"
#include "NodePath.h"
#include "PageView.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <gtest/gtest.h>

using namespace pls::page;

namespace {

constexpr int kTimeout = 15000;

// One line a node, in document order: its depth, then the element with its namespace and attributes, the
// text, the comment or the doctype. The same picture is drawn of the browser's tree by kBrowserTree.
const char* const kBrowserTree = R"JS(
(function () {
    const lines = [];
    function space(node) {
        switch (node.namespaceURI) {
        case "http://www.w3.org/2000/svg": return "svg ";
        case "http://www.w3.org/1998/Math/MathML": return "math ";
        default: return "";
        }
    }
    function walk(node, depth) {
        for (const child of node.childNodes) {
            let line = depth + " ";
            if (child.nodeType === Node.ELEMENT_NODE) {
                line += "<" + space(child) + child.localName;
                for (const attribute of child.attributes) {
                    line += " " + attribute.name + "=\"" + attribute.value + "\"";
                }
                line += ">";
            } else if (child.nodeType === Node.TEXT_NODE) {
                line += "\"" + child.data + "\"";
            } else if (child.nodeType === Node.COMMENT_NODE) {
                line += "<!--" + child.data + "-->";
            } else if (child.nodeType === Node.DOCUMENT_TYPE_NODE) {
                line += "<!DOCTYPE " + child.name + ">";
            }
            lines.push(line);
            walk(child.localName === "template" && child.content ? child.content : child, depth + 1);
        }
    }
    walk(document, 0);
    return lines.join("\n");
})()
)JS";

QString ModelTree(const Document& document) {
    QStringList lines;
    for (const Node* node = document.firstChild(); node; node = node->nextInTree()) {
        QString line = QString::number(pathOf(*node).size() - 1) + " ";
        if (const Element* element = node->asElement()) {
            const char* space = element->elementNamespace() == Namespace::Svg      ? "svg "
                                : element->elementNamespace() == Namespace::MathMl ? "math "
                                                                                   : "";
            line += "<" + QString(space) + QString::fromStdString(element->localName());
            for (const Attribute& attribute : element->attributes())
                line += " " + QString::fromStdString(attribute.name) + "=\"" +
                        QString::fromStdString(attribute.value) + "\"";
            line += ">";
        } else if (node->type() == NodeType::Text) {
            line += "\"" + QString::fromStdString(node->asCharacterData()->data()) + "\"";
        } else if (node->type() == NodeType::Comment) {
            line += "<!--" + QString::fromStdString(node->asCharacterData()->data()) + "-->";
        } else if (node->type() == NodeType::DocumentType) {
            line +=
                "<!DOCTYPE " + QString::fromStdString(static_cast<const DocumentType*>(node)->name()) + ">";
        }
        lines << line;
    }
    return lines.join("\n");
}

// The first line where the two pictures differ, both ways.
std::string FirstDifference(const QString& model, const QString& browser) {
    const QStringList a = model.split("\n");
    const QStringList b = browser.split("\n");
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            return "line " + std::to_string(i + 1) + ": model " + a.value(i).toStdString() + " | browser " +
                   b.value(i).toStdString();
    return {};
}

class CorpusView : public testing::Test {
protected:
    void SetUp() override {
        view_.resize(800, 600);
        view_.show();
    }

    QString BrowserTree(const Document& document) {
        QSignalSpy ready(&view_.Bridge(), &PageBridge::pageReady);
        view_.ShowPage(dir_.filePath("wgcard.html"), QByteArray::fromStdString(document.serialize()));
        EXPECT_TRUE(ready.wait(kTimeout)) << "the page's script never reported";
        QString tree;
        bool answered = false;
        view_.page()->runJavaScript(kBrowserTree, QWebEngineScript::ApplicationWorld,
                                    [&](const QVariant& value) {
                                        tree = value.toString();
                                        answered = true;
                                    });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, kTimeout));
        return tree;
    }

    QTemporaryDir dir_;
    PageView view_;
};

TEST_F(CorpusView, DocumentTreeEqualsTheBrowsersOnEveryPage) {
    std::vector<std::string> differing;
    for (const auto& page : test::corpusPages()) {
        const auto document = Document::parse(test::readCorpusPage(page));
        const QString model = ModelTree(*document);
        const QString browser = BrowserTree(*document);
        if (model != browser)
            differing.push_back(test::corpusPageName(page) + ": " + FirstDifference(model, browser));
    }
    for (const std::string& difference : differing)
        ADD_FAILURE() << difference;
}

} // namespace
