// The starter cards as a new project holds them: what their pages say in each language, the pictures they
// show, whether their text can be read, and what opening one does to the project and asks first.
#include "StarterCards.h"

#include "CardFile.h"
#include "Document.h"
#include "Element.h"
#include "ModFileOps.h"
#include "PageFileOutput.h"
#include "PageText.h"
#include "ProjectWorkspace.h"
#include "ReadableColors.h"
#include "RecordingSurface.h"
#include "ScriptedDialogs.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace {

using pls::page::Document;
using pls::page::Element;

// The bytes are handed to the parser as a string_view, and the int size is converted to size_t for
// it.
std::unique_ptr<Document> Parse(const QByteArray& bytes) {
    return Document::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

// attributeOrEmpty lets a missing attribute read as an empty QString, so the tests test for
// absence with isEmpty.
QString Attribute(const Element& element, const char* name) {
    return QString::fromStdString(element.attributeOrEmpty(name));
}

// The files are keyed by name, so a later file with the same name replaces an earlier one, and
// loops visit the names in sorted order.
std::map<QString, QByteArray> FilesOf(const ProjectStart& start) {
    std::map<QString, QByteArray> files;
    for (const ProjectStart::File& file : start.files)
        files[file.name] = file.bytes;
    return files;
}

// The placeholder and translation checks use the text a reader sees through PageText rather than
// the raw HTML, so markup between words does not break a match.
QString ReaderText(const QByteArray& page) {
    return QString::fromStdString(pls::page::PageText(*Parse(page)));
}

// A linear search by id. An unknown id throws, so a mistyped id fails the test instead of
// returning a reference to nothing.
const StarterCard& CardNamed(const char* id) {
    for (const StarterCard& card : StarterCards())
        if (QLatin1String(card.id) == QLatin1String(id))
            return card;
    throw std::logic_error("no such starter card");
}

// The colours that stand behind an element's text: the nearest BGCOLOR of a table or cell around it, else
// the page's colour and the colour its background picture shows on the whole.
std::vector<QColor> BehindText(const Element& element, const QImage& backPicture, const QColor& pageColour) {
    // The ancestors are walked upward, and the first TD or TABLE with a non-empty BGCOLOR wins on
    // its own. For example, a FONT in a cell with BGCOLOR="#FFFFCC" gets just that colour.
    // Otherwise the text must read on both the page colour and the picture's average.
    for (const Element* up = element.parentElement(); up; up = up->parentElement())
        if ((up->hasTag("TD") || up->hasTag("TABLE")) && !Attribute(*up, "bgcolor").isEmpty())
            return {QColor(Attribute(*up, "bgcolor"))};
    return {pageColour, AverageColor(backPicture)};
}

// Each test below runs once for every starter card.
class StarterCardTest : public testing::TestWithParam<StarterCard> {};

TEST_P(StarterCardTest, HasOneToThreePagesWithTitlePlaceholdersAndItsOwnBackground) {
    const StarterCard& card = GetParam();
    // The English locale fixes which placeholder sentences the checks below expect.
    const ProjectStart start = StarterCardProject(card, QLocale(QLocale::English));
    const QStringList pages = StarterPageFiles(card);
    ASSERT_GE(pages.size(), 1);
    EXPECT_LE(pages.size(), 3);
    const std::map<QString, QByteArray> files = FilesOf(start);
    const std::set<QString> sixFaces = {"Arial",         "Times New Roman", "Courier New",
                                        "Comic Sans MS", "Verdana",         "Tahoma"};
    const auto first = Parse(files.at("wgcard.html"));
    EXPECT_FALSE(first->body()->attributeOrEmpty("background").empty()) << "a background of its own";
    // The flag is overwritten at each size-7 FONT, so it ends up telling about the last such title
    // on the first page.
    bool titleInAFace = false;
    for (const Element* element : first->allElements())
        if (element->hasTag("FONT") && Attribute(*element, "size") == "7")
            titleInAFace = sixFaces.count(Attribute(*element, "face")) == 1;
    EXPECT_TRUE(titleInAFace) << "a large title in one of the six faces";
    QString text;
    // The text of every page is joined because a placeholder may sit on any of them.
    for (int page = 1; page <= pages.size(); ++page) {
        const QByteArray html = files.at(PageFileName(page));
        EXPECT_FALSE(html.contains("[[")) << "every placeholder filled on page " << page;
        text += ReaderText(html);
    }
    // The wedding card asks for names, date and place where the other cards ask for wishes.
    EXPECT_TRUE(text.contains(card.id == QLatin1String("wedding")
                                  ? "Write your names, the date and the place here"
                                  : "Write your wishes here"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Click 'add picture' to put your photo here")) << text.toStdString();
    EXPECT_TRUE(files.count("photoframe.png")) << "the drawn frame where the photo goes";
    // The link text is empty exactly when the card has one page.
    EXPECT_EQ(start.linkText.isEmpty(), pages.size() == 1) << "a card of several pages names its links";
}

TEST_P(StarterCardTest, ItsPicturesAreThereAndDecode) {
    const ProjectStart start = StarterCardProject(GetParam(), QLocale(QLocale::English));
    const std::map<QString, QByteArray> files = FilesOf(start);
    for (const auto& [name, bytes] : files) {
        // Every file that is not HTML must decode as an image and stay under 20 KiB, that is 20480
        // bytes.
        if (name.endsWith(".html"))
            continue;
        EXPECT_FALSE(QImage::fromData(bytes).isNull()) << name.toStdString();
        EXPECT_LT(bytes.size(), 20 * 1024) << name.toStdString() << " is small enough to mail";
    }
    // Pages are counted from 1 until the first number with no file.
    for (int page = 1; files.count(PageFileName(page)); ++page)
        for (const QString& picture : FixPictureRefs(files.at(PageFileName(page))).pictures)
            EXPECT_TRUE(files.count(picture)) << picture.toStdString() << " comes with the card";
}

TEST_P(StarterCardTest, ItsTextAndLinksAreReadableOnWhatIsBehindThem) {
    const std::map<QString, QByteArray> files =
        FilesOf(StarterCardProject(GetParam(), QLocale(QLocale::English)));
    for (int page = 1; files.count(PageFileName(page)); ++page) {
        SCOPED_TRACE(PageFileName(page).toStdString());
        const auto document = Parse(files.at(PageFileName(page)));
        const Element& body = *document->body();
        // BODY's background names one of the project's files. files.at throws if it is missing,
        // and gtest reports that as a failure.
        const QImage back = QImage::fromData(files.at(Attribute(body, "background")));
        ASSERT_FALSE(back.isNull());
        const QColor pageColour(Attribute(body, "bgcolor"));
        // The body's text and link colours are checked on the page itself, and every FONT colour
        // on what stands behind that FONT.
        std::vector<std::pair<QString, const Element*>> inks = {{Attribute(body, "text"), &body},
                                                                {Attribute(body, "link"), &body}};
        for (const Element* element : document->allElements())
            if (element->hasTag("FONT") && !Attribute(*element, "color").isEmpty())
                inks.emplace_back(Attribute(*element, "color"), element);
        for (const auto& [ink, element] : inks)
            for (const QColor& behind : BehindText(*element, back, pageColour))
                EXPECT_GE(ContrastRatio(QColor(ink), behind), kReadableContrast)
                    << ink.toStdString() << " on " << behind.name().toStdString();
    }
}

// Each instance is named after its card's id, so a failure names the card.
INSTANTIATE_TEST_SUITE_P(All, StarterCardTest,
                         testing::ValuesIn(StarterCards().begin(), StarterCards().end()),
                         [](const testing::TestParamInfo<StarterCard>& info) {
                             return std::string(info.param.id);
                         });

TEST(StarterCards, GalleryHasTheOccasionsPeopleSend) {
    // At least twelve cards, and insert().second is false for an id already seen, which catches
    // any duplicate.
    EXPECT_GE(StarterCards().size(), 12u);
    std::set<QString> ids;
    for (const StarterCard& card : StarterCards())
        EXPECT_TRUE(ids.insert(card.id).second) << card.id << " twice";
    for (const char* id : {"kidbirthday", "grownupbirthday", "wedding", "thankyou", "newbaby", "getwell",
                           "christmas", "newyear", "easter", "diwali", "sympathy", "party"})
        EXPECT_TRUE(ids.count(id)) << id;
}

// The expected strings are UTF-8 and are converted with fromUtf8 at each comparison.
struct LanguageCase {
    const char* name;
    QLocale::Language language;
    const char* wishes;
    const char* photo;
    const char* title;
    const char* ceremony;
    const char* linkText;
};

class StarterLanguageTest : public testing::TestWithParam<LanguageCase> {};

// The wedding invitation holds every kind of words: a title, placeholders, a schedule and its link text.
TEST_P(StarterLanguageTest, TheDesktopsLanguageFillsThePlaceholders) {
    const LanguageCase& c = GetParam();
    // The card is built for the given language's locale, the way it would be for the desktop's
    // language.
    const ProjectStart start = StarterCardProject(CardNamed("wedding"), QLocale(c.language));
    const std::map<QString, QByteArray> files = FilesOf(start);
    const QString first = ReaderText(files.at("wgcard.html"));
    const QString second = ReaderText(files.at("Page2.html"));
    EXPECT_TRUE(first.contains(QString::fromUtf8(c.title))) << first.toStdString();
    EXPECT_TRUE(first.contains(QString::fromUtf8(c.photo))) << first.toStdString();
    EXPECT_TRUE(second.contains(QString::fromUtf8(c.wishes))) << second.toStdString();
    EXPECT_TRUE(second.contains(QString::fromUtf8(c.ceremony))) << second.toStdString();
    EXPECT_EQ(start.linkText, QString::fromUtf8(c.linkText));
}

// The French photo sentence holds no-break spaces, U+00A0, inside its guillemets, so the match is
// exact to the character. Japanese stands for a language with no translation, which falls back to
// English.
INSTANTIATE_TEST_SUITE_P(
    Languages, StarterLanguageTest,
    testing::Values(LanguageCase{"English", QLocale::English, "Write your wishes here",
                                 "Click 'add picture' to put your photo here", "We are getting married",
                                 "Ceremony", "The day's schedule"},
                    LanguageCase{"German", QLocale::German, "Schreiben Sie hier Ihre Wünsche",
                                 "Klicken Sie auf „add picture“, um Ihr Foto hier einzufügen", "Wir heiraten",
                                 "Trauung", "Der Ablauf des Tages"},
                    LanguageCase{"French", QLocale::French, "Écrivez vos vœux ici",
                                 "Cliquez sur «\u00A0add picture\u00A0» pour placer votre photo ici",
                                 "Nous nous marions", "Cérémonie", "Le programme de la journée"},
                    LanguageCase{"Spanish", QLocale::Spanish, "Escribe aquí tus deseos",
                                 "Haz clic en «add picture» para poner tu foto aquí", "Nos casamos",
                                 "Ceremonia", "El programa del día"},
                    LanguageCase{"OtherLanguagesAreEnglish", QLocale::Japanese, "Write your wishes here",
                                 "Click 'add picture' to put your photo here", "We are getting married",
                                 "Ceremony", "The day's schedule"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

class OpeningStarterCardTest : public testing::Test {
protected:
    // Members start in declaration order: dir_, state_, surface_, dialogs_ and then workspace_,
    // which takes the three before it. The work folder is prepared and start-up marked done before
    // any test opens a project.
    OpeningStarterCardTest() : state_(dir_.path()), workspace_(state_, surface_, dialogs_) {
        workspace_.PrepareWorkFolder();
        state_.StartupDone = true;
    }
    // A new page body plus PageStepped makes the workspace see the user's own edit, so the next
    // NewProject has unsaved work to ask about.
    void EditPage() {
        surface_.page = "<HTML><BODY>my own words</BODY></HTML>";
        workspace_.PageStepped();
    }

    QTemporaryDir dir_;
    AppState state_;
    RecordingSurface surface_;
    ScriptedDialogs dialogs_;
    ProjectWorkspace workspace_;
};

TEST_F(OpeningStarterCardTest, OpensAsANewUnsavedProjectWhosePagesSettle) {
    workspace_.NewProject(StarterCardProject(CardNamed("wedding"), QLocale(QLocale::French)));

    EXPECT_TRUE(dialogs_.asked().empty()) << "nothing unsaved, nothing asked";
    // A starter card opens in the work folder under the default name, the same as an empty new
    // project.
    EXPECT_EQ(state_.ProjectName, "Project1");
    EXPECT_EQ(state_.ProjectFolder, state_.WorkFolder);
    EXPECT_EQ(state_.CurrentPageNumber, 1);
    EXPECT_EQ(workspace_.CountPages().count, 2);
    EXPECT_TRUE(ReaderText(surface_.page).contains("Nous nous marions"));
    EXPECT_EQ(state_.CardLinkText, "Le programme de la journée");
    EXPECT_EQ(ReadCardLinkText(state_.WorkFolder), "Le programme de la journée");
    for (const QString& name : {QString("wgcard.html"), QString("Page2.html")}) {
        const QByteArray written = ReadWholeFile(state_.WorkFolder + '/' + name).text;
        EXPECT_TRUE(written.contains("charset=utf-8")) << name.toStdString();
        // Parsing and serialising each written page gives the same bytes, so saving it again
        // changes nothing.
        EXPECT_EQ(QByteArray::fromStdString(Parse(written)->serialize()), written)
            << name.toStdString() << " is what the program writes once it is saved again";
    }
    EXPECT_FALSE(workspace_.Unsaved().Any()) << "nothing of the user's is in it yet";
}

// The two cases run in turn on one fixture. EditPage makes fresh unsaved work each time, so each
// case asks exactly one question.
TEST_F(OpeningStarterCardTest, AsksAboutUnsavedWorkFirst) {
    struct Case {
        const char* name;
        MessageAnswer answer;
        bool opened;
    };
    for (const Case& c : {Case{"Cancel keeps the work", MessageAnswer::Cancel, false},
                          Case{"OK discards it", MessageAnswer::Ok, true}}) {
        SCOPED_TRACE(c.name);
        EditPage();
        const std::size_t askedBefore = dialogs_.asked().size();
        // The reply is queued for the next question, and scriptUsedUp then checks that it was
        // used.
        dialogs_.Answer(c.answer);

        workspace_.NewProject(StarterCardProject(CardNamed("thankyou"), QLocale(QLocale::English)));

        ASSERT_EQ(dialogs_.asked().size(), askedBefore + 1);
        EXPECT_EQ(dialogs_.asked().back().title, "Discard?");
        EXPECT_EQ(ReaderText(surface_.page).contains("Thank you!"), c.opened);
        EXPECT_EQ(ReaderText(surface_.page).contains("my own words"), !c.opened);
        EXPECT_TRUE(dialogs_.scriptUsedUp());
    }
}

} // namespace
