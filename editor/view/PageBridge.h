#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariantMap>
#include <optional>

// A position in the displayed page: a node path (child indexes from the document down) and an offset, in
// UTF-16 code units inside a text node, in children elsewhere.
struct ViewPoint {
    QList<int> path;
    int offset = -1;
    bool operator==(const ViewPoint&) const = default;
};

// A text selection in the displayed page: where the user started it and where it ends now.
struct ViewSelection {
    ViewPoint anchor;
    ViewPoint focus;
};

// A mouse event as the page's own script saw it. Positions are in pixels relative to the view.
struct PointerReport {
    QList<int> target; // path of the element under the pointer
    QString tag;       // its tag name as the page reports it
    QPoint position;
    int button = 0;                // 0 left, 1 middle, 2 right
    ViewPoint caret;               // the caret position at the pointer (clicks only)
    std::optional<QRect> caretBox; // that caret's rectangle, when the page could tell
    // The text selected when the click came (clicks only): a drag over text, or a Shift+click, ends in a
    // click too.
    std::optional<ViewSelection> selection;
};

// A character that the view put in at the program's caret the moment its key went down, before the program
// took the key: the program keeps it when typing gave the document the same, else has the view take it back.
struct Echo {
    int id = 0;
    ViewPoint at;               // where it went in, in the view as it was
    int applied = 0;            // the batches of changes the view had applied then
    std::optional<QRect> caret; // the caret after it
};

// The modifiers other than Shift that were down with a key: Ctrl alone, or Alt or Meta with or without it.
enum class Chord { None, Ctrl, Other };

// A key pressed in the page, or pressed again by the desktop's auto-repeat.
struct KeyReport {
    int keyCode = 0; // the platform's virtual-key code
    bool shift = false;
    Chord chord = Chord::None;
    QString text; // the character that the keyboard layout produced, "" for none
    std::optional<Echo> echo;
};

// The one object that the page's script talks to over the web channel. Its slots are called by the script;
// its first group of signals go to the script, the second to the program.
class PageBridge : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    static std::optional<QRect> ToCaretBox(const QVariant& rect);
    // Asks the page to select; what the page reports of its selection from before it did is stale then.
    void RequestSelect(const QVariantList& anchorPath, int anchorOffset, const QVariantList& focusPath,
                       int focusOffset);
    static ViewPoint ToViewPoint(const QVariantMap& point);

public slots:
    void ready();
    void mouseDown(const QVariantMap& event);
    void mouseUp(const QVariantMap& event);
    void click(const QVariantMap& event);
    void doubleClick(const QVariantMap& event);
    void hover(const QString& tag, const QVariantList& path);
    void keyDown(const QVariantMap& key);
    // `selects`: how many selections the program asked for had been made when the page's changed.
    void selectionChanged(int selects, const QVariantList& anchorPath, int anchorOffset,
                          const QVariantList& focusPath, int focusOffset);
    void caretRect(int requestId, const QVariantMap& rect);
    void caretStep(int requestId, const QVariantMap& point);
    // Where the watched picture is drawn; an empty map when it is not on the page.
    void pictureBox(const QVariantMap& box);
    void pointReport(int requestId, const QVariantMap& event);
    // Where the marked words in sight are drawn: [x, y, width, height] each.
    void markBoxes(const QVariantList& boxes);

signals:
    // To the page.
    void changesReady(const QString& changesJson);
    void selectRequested(int selects, const QVariantList& anchorPath, int anchorOffset,
                         const QVariantList& focusPath, int focusOffset);
    void caretRectRequested(int requestId, const QVariantList& path, int offset);

    // To the program.
    void pageReady();
    void mousePressed(const PointerReport& report);
    void mouseReleased(const PointerReport& report);
    void clicked(const PointerReport& report);
    void doubleClicked(const PointerReport& report);
    // The element under the pointer, by its tag and path; "" and no path when it left the page.
    void hovered(const QString& tag, const QList<int>& path);
    void keyPressed(const KeyReport& key);
    // Text that the desktop's input method committed while the page had the keyboard.
    void textCommitted(const QString& text);
    void selectionReported(const ViewPoint& anchor, const ViewPoint& focus);
    void caretRectAnswered(int requestId, const std::optional<QRect>& rect);
    // Where a caret step that the layout decides goes, and the column it kept; an offset of -1 when the view
    // cannot tell.
    void caretStepAnswered(int requestId, const ViewPoint& point, int column);
    // Where the picture the program watches is drawn, in pixels relative to the view; none when it is gone.
    void pictureBoxReported(const std::optional<QRect>& box);
    // What lies at a point the program asked about, as a click there would report it.
    void pointAnswered(int requestId, const PointerReport& report);
    // Where the words marked by ViewBinding::MarkWords are drawn in sight, in pixels relative to the view.
    void markBoxesReported(const QList<QRect>& boxes);

private:
    int selects_ = 0; // the selections asked of the page since it was shown
};
