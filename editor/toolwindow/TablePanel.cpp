/*
 * Builds a grid of fields for a table's size, rows, columns, border, colour, padding and
 * alignments. EditTableProperties fills them from a table's attributes and makes that table
 * current. OK checks the size, gathers every field as text into TableSettings and a TableShape,
 * then either adds a new table or edits the current one, depending on whether the new-table label
 * is visible. The combo boxes hold fixed steps, so TakeBorder and TakePadding turn an attribute
 * into an index, and a value outside the list keeps the earlier choice.
 */
#include "TablePanel.h"

#include "AppState.h"
#include "ColorText.h"
#include "Dialogs.h"
#include "Element.h"
#include "NumberedTexts.h"
#include "QtText.h"
#include "Swatch.h"
#include "TableGrid.h"
#include "TableOps.h"
#include "ToolHost.h"
#include "WBUC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Pixels typed as a whole number; "50%" and "" are not.
bool IsPixels(const QString& text) {
    // After trimming, " 120 " and "0" pass, while "" and "50%" fail, because toUInt accepts digits
    // only.
    bool ok = false;
    text.trimmed().toUInt(&ok);
    return ok;
}

// The option whose caption the attribute names, ignoring case; none leaves the options as they are.
void SelectOption(const std::array<QRadioButton*, 3>& options, const std::string& value) {
    for (QRadioButton* option : options) {
        // Radio buttons in one group box are exclusive, so checking the matching caption unchecks
        // the others. With no match, the check stays where it was.
        if (option->text().compare(ToQString(value), Qt::CaseInsensitive) == 0)
            option->setChecked(true);
    }
}

// Returns the caption itself, e.g. "Center", which becomes the attribute value in TableSettings;
// it is empty when nothing is checked.
QString CheckedText(const std::array<QRadioButton*, 3>& options) {
    for (QRadioButton* option : options) {
        if (option->isChecked())
            return option->text();
    }
    return {};
}

// The list entry at the index; one outside the list keeps the previous selection.
void SelectEntry(QComboBox* box, int index) {
    if (index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}

// The range starts at 1, so a table never gets zero rows or columns, and QSpinBox clamps a larger
// count read from a table to `most`.
QSpinBox* CountBox(QWidget* parent, const QString& name, int most) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(1, most);
    return box;
}

} // namespace

TablePanel::TablePanel(QWidget* parent, ToolContext context)
    : QGroupBox("  Create new table  ", parent), context_(context),
      spinRows_(CountBox(this, "SpinRows", 9999)), spinColumns_(CountBox(this, "SpinColumns", 999)),
      ckBorder_(new QCheckBox("Table has border.", this)), boxBorder_(new QComboBox(this)),
      boxPadding_(new QComboBox(this)), boxColor3_(new Swatch(this, "BoxColor_3")),
      labNewTable_(new QLabel("Create a new table (rectangular frame area) in page. Tables can contain text "
                              "and/or pictures.",
                              this)) {
    setObjectName("FrTool_3");
    ckBorder_->setObjectName("CkBorder");
    ckBorder_->setChecked(true);
    boxBorder_->setObjectName("BoxBorder");
    // Widths 1 to 12 sit at indices 0 to 11, which is why TakeBorder selects width - 1.
    for (int width = 1; width <= 12; ++width)
        boxBorder_->addItem(QString::number(width));
    boxPadding_->setObjectName("BoxPadding");
    // Paddings 0, 5, …, 40 sit at indices 0 to 8, which is why TakePadding divides by 5.
    for (int padding = 0; padding <= 40; padding += 5)
        boxPadding_->addItem(QString::number(padding));
    boxColor3_->SetColor(0xFFFFFF);
    labNewTable_->setObjectName("LabNewTable");
    labNewTable_->setWordWrap(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(labNewTable_, 0, 0, 1, 4);
    const char* sizeCaptions[] = {"Width (pixels):", "Height (pixels):"};
    for (int i = 0; i < 2; ++i) {
        tTable_[i] = new QLineEdit(this);
        tTable_[i]->setObjectName(QString("TTable_%1").arg(i));
        // Captions go in columns 0 and 2 and their fields in columns 1 and 3 of a four-column
        // grid.
        layout->addWidget(new QLabel(sizeCaptions[i], this), 1, 2 * i);
        layout->addWidget(tTable_[i], 1, 2 * i + 1);
    }
    layout->addWidget(new QLabel("Rows:", this), 2, 0);
    layout->addWidget(spinRows_, 2, 1);
    layout->addWidget(new QLabel("Columns:", this), 2, 2);
    layout->addWidget(spinColumns_, 2, 3);
    layout->addWidget(ckBorder_, 3, 0, 1, 2);
    layout->addWidget(boxBorder_, 3, 2);
    layout->addWidget(boxColor3_, 3, 3);
    layout->addWidget(new QLabel("Padding:", this), 4, 0);
    layout->addWidget(boxPadding_, 4, 1);
    layout->addWidget(OptionGroup(" Page Alignment ", "OpH", {"Left", "Center", "Right"}, opH_), 5, 0, 1, 2);
    layout->addWidget(
        OptionGroup(" Internal Horiz. Alignment ", "OpHTD", {"Left", "Center", "Right"}, opHTD_), 5, 2, 1, 2);
    layout->addWidget(OptionGroup(" Internal Vert. Alignment ", "OpVTD", {"Top", "Center", "Bottom"}, opVTD_),
                      6, 0, 1, 2);
    const char* captions[] = {"OK", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        bOKTable_[i] = new QPushButton(captions[i], this);
        bOKTable_[i]->setObjectName(QString("bOKTable_%1").arg(i));
        layout->addWidget(bOKTable_[i], 6, 2 + i, Qt::AlignBottom);
        // i is captured, so 0 runs OK and 1 runs Cancel. Guarded keeps the click from running
        // while another panel command runs.
        connect(bOKTable_[i], &QPushButton::clicked, this,
                [this, i] { context_.tools.Guarded([this, i] { OnOKTable(i); }); });
    }
    connect(boxColor3_, &QPushButton::clicked, this,
            [this] { context_.tools.Guarded([this] { ChooseColor(); }); });
}

void TablePanel::EditTableProperties(pls::page::Element& table) {
    tTable_[0]->setText(ToQString(table.attributeOrEmpty("width")));
    tTable_[1]->setText(ToQString(table.attributeOrEmpty("height")));
    const TableShape shape = ShapeOf(table);
    spinRows_->setValue(shape.rows);
    spinColumns_->setValue(shape.columns);
    TakeBorder(table.attributeOrEmpty("border"));
    // A table without a colour of its own shows the page's; reading it as black would paint it black on OK.
    const std::string color = table.attributeOrEmpty("bgColor");
    // E.g. a table with no bgColor and a page background "#FFFFFF" shows white, and that colour is
    // written on OK.
    boxColor3_->SetColor(HexToColor(color.empty() ? context_.surface.BGColor() : ToQString(color)));
    TakePadding(table.attributeOrEmpty("cellpadding"));
    SelectOption(opH_, table.attributeOrEmpty("align"));
    // Only the first TD in descendant order is read, and its alignments stand for all the cells. A
    // missing attribute leaves the option that was checked before.
    for (pls::page::Element* cell : table.descendants()) {
        if (!cell->hasTag("TD"))
            continue;
        if (const std::string align = cell->attributeOrEmpty("align"); !align.empty())
            SelectOption(opHTD_, align);
        if (const std::string vAlign = cell->attributeOrEmpty("vAlign"); !vAlign.empty())
            SelectOption(opVTD_, vAlign);
        break;
    }
    // Making the table current lets OnOKTable's edit branch find it, since that branch works on
    // the surface's current element.
    context_.surface.SetCurrentElement(&table);
    context_.tools.ShowToolPanel(4, "");
}

void TablePanel::TakeBorder(const std::string& border) {
    // "0" only unticks and keeps the width shown. Text that is not a number, such as "", changes
    // nothing. "3" ticks the box and selects index 2, while "20" ticks it but keeps the earlier
    // width, since index 19 is outside the list.
    if (border == "0") {
        ckBorder_->setChecked(false);
        return;
    }
    bool numeric = false;
    const int width = ToQString(border).trimmed().toInt(&numeric);
    if (!numeric)
        return;
    ckBorder_->setChecked(true);
    SelectEntry(boxBorder_, width - 1);
}

void TablePanel::TakePadding(const std::string& padding) {
    bool numeric = false;
    const int pixels = ToQString(padding).trimmed().toInt(&numeric);
    // E.g. "15" selects index 3 ("15"), "7" selects 1 ("5"), "" or "abc" select 0 ("0"), and "100"
    // keeps the earlier choice, since index 20 is outside the list.
    SelectEntry(boxPadding_, numeric && pixels != 0 ? pixels / 5 : 0);
}

void TablePanel::OnOKTable(int index) {
    if (index == 1) {
        context_.tools.HideTools();
        return;
    }
    const QString width = tTable_[0]->text().trimmed();
    const QString height = tTable_[1]->text().trimmed();
    // An empty field fails too, so OK does nothing but show the message until both sizes are whole
    // pixel numbers.
    if (!IsPixels(width) || !IsPixels(height)) {
        const std::string_view text = NumberedText(140);
        context_.dialogs.MessageBox(QString::fromUtf8(text.data(), qsizetype(text.size())),
                                    MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    // An unticked box writes "0", the value TakeBorder reads back as no border.
    const QString border = ckBorder_->isChecked() ? boxBorder_->currentText() : "0";
    const QString padding = boxPadding_->currentText().isEmpty() ? "0" : boxPadding_->currentText();
    const QString bgColor = ColorToHex(boxColor3_->Color());
    WBUC& surface = context_.surface;
    const TableShape shape{spinRows_->value(), spinColumns_->value()};
    const TableSettings settings{ToStdString(width),
                                 ToStdString(height),
                                 ToStdString(border),
                                 ToStdString(bgColor),
                                 ToStdString(CheckedText(opH_)),
                                 ToStdString(CheckedText(opHTD_)),
                                 ToStdString(CheckedText(opVTD_)),
                                 ToStdString(padding)};
    // isVisibleTo(this) asks about the label relative to the panel, so the answer does not depend
    // on whether the panel itself is shown yet.
    if (labNewTable_->isVisibleTo(this))
        surface.AddTable(settings, shape);
    else if (surface.HasCurrentElement() && surface.CurrentElementTag() == "TABLE")
        surface.EditTable(*surface.CurrentElement(), settings, shape);
    context_.tools.HideTools();
}

void TablePanel::ChooseColor() {
    const qint32 color = context_.dialogs.ChooseColorDialog(context_.tools.Window(), boxColor3_->Color(),
                                                            context_.state.CustColors);
    // -1 is what the dialog gives for no choice; any other value replaces the swatch's colour.
    if (color != -1)
        boxColor3_->SetColor(color);
}

// Builds three radio buttons in one group box so they exclude each other, names them "<name>_0" to
// "<name>_2" (e.g. "OpH_1" for Center), checks the first and fills `options` through the
// reference.
QWidget* TablePanel::OptionGroup(const QString& title, const QString& name, const QStringList& captions,
                                 Options& options) {
    auto* group = new QGroupBox(title, this);
    auto* layout = new QHBoxLayout(group);
    for (int i = 0; i < 3; ++i) {
        options[i] = new QRadioButton(captions[i], group);
        options[i]->setObjectName(QString("%1_%2").arg(name).arg(i));
        layout->addWidget(options[i]);
    }
    options[0]->setChecked(true);
    return group;
}
