#pragma once

#include <QDialog>

struct StarterCard;
class QComboBox;
class QListWidget;
class QPushButton;

// The gallery of starter cards: a small picture of each, filtered by occasion. Arrow keys move between the
// pictures, Enter or a double-click opens the chosen one, Escape closes the gallery. The gallery only reads
// the starter cards; what becomes of a chosen one is the owner's business.
class StarterGallery : public QDialog {
    Q_OBJECT

public:
    explicit StarterGallery(QWidget* owner);

    // Brings the gallery up with its pictures, made once from the starter cards as the desktop's language
    // fills them.
    void ShowGallery();

    QComboBox* BoxOccasion() const { return boxOccasion_; }
    QListWidget* ListCards() const { return listCards_; }
    QPushButton* bOpen() const { return bOpen_; }

signals:
    void chosen(const StarterCard& card);

private:
    void FillPictures();
    void ShowOccasion(int filterIndex);
    void OpenCurrent();

    QComboBox* boxOccasion_ = nullptr;
    QListWidget* listCards_ = nullptr;
    QPushButton* bOpen_ = nullptr;
    bool filled_ = false;
};
