#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

// The red wavy lines under misspelt words, drawn over the browser view (never part of the page). They take
// no mouse input: a right-click on a word reaches the page.
class SpellingUnderlines : public QWidget {
    Q_OBJECT

public:
    explicit SpellingUnderlines(QWidget* parent);

    // Underlines the words drawn in these boxes, in the parent's pixels; none hides the lines.
    void Follow(const QList<QRect>& words);
    QList<QRect> Words() const { return words_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect LineUnder(const QRect& word) const;

    QList<QRect> words_;
};
