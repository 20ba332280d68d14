#include "SheetDocument.h"

#include "MarkupText.h"
#include "SingleFileCard.h"

namespace {

constexpr double kMmPerCssPixel = 25.4 / 96;
constexpr double kRoundingRoomMm = 0.5;

// Sides follow each other page by page; colours and pictures print as they show, backgrounds included.
QByteArray SheetStyle(QSizeF paper, QSizeF side) {
    const QByteArray width = QByteArray::number(paper.width(), 'f', 3) + "mm";
    const QByteArray height = QByteArray::number(paper.height(), 'f', 3) + "mm";
    const QByteArray sideWidth = QByteArray::number(side.width(), 'f', 3) + "mm";
    const QByteArray sideHeight = QByteArray::number(side.height(), 'f', 3) + "mm";
    return "@page{size:" + width + " " + height +
           ";margin:0}"
           "*{-webkit-print-color-adjust:exact;print-color-adjust:exact}"
           "html,body{margin:0;padding:0;background:#fff}"
           "section.side{position:relative;overflow:hidden;background:#fff;width:" +
           sideWidth + ";height:" + sideHeight +
           "}"
           "section.side~section.side{break-before:page}"
           "div.panel{position:absolute;overflow:hidden}"
           "div.turn{position:absolute;inset:0}div.turn.upside{transform:rotate(180deg)}"
           "div.box{position:relative}"
           "div.box>table.page{height:inherit}"
           "div.made{position:absolute;left:0;right:0;bottom:12%;text-align:center;font:9pt sans-serif;"
           "color:#777}"
           "h2.caption{display:none}"
           "@media screen{body{background:#8a8a8a;padding:4mm 0}"
           "section.side{margin:0 auto 8mm;box-shadow:0 1mm 3mm rgba(0,0,0,.5)}"
           "h2.caption{display:block;margin:0 0 2mm;text-align:center;font:bold 11pt sans-serif;color:#fff}}";
}

QByteArray Mm(double value) {
    return QByteArray::number(value, 'f', 3) + "mm";
}

QByteArray Px(double value) {
    return QByteArray::number(value, 'f', 3) + "px";
}

// The panel's page, laid out at the page width and zoomed to fill the panel's width; its height fills the
// panel, so the page's background does. Zoomed, not transformed: laid out at its unscaled height a page would
// reach past the paper's edge, and the engine would break it there.
QByteArray PanelContent(const Panel& panel, const SheetPages& card, QSizeF inner) {
    if (panel.shows == PanelShows::MadeWithLine)
        return "<DIV CLASS=\"made\">" + EscapedMarkup(kMadeWithLine, pls::page::EscapeMode::Text).toUtf8() +
               "</DIV>";
    if (panel.shows != PanelShows::Page || panel.page < 1 || panel.page > card.pages.size())
        return {};
    const double scale = inner.width() / kMmPerCssPixel / kPageLayoutWidth;
    return "<DIV CLASS=\"box\" DATA-SCALE=\"" + QByteArray::number(scale, 'f', 5) +
           "\" STYLE=\"width:" + Px(kPageLayoutWidth) +
           ";height:" + Px(inner.height() / kMmPerCssPixel / scale) +
           ";zoom:" + QByteArray::number(scale, 'f', 5) + "\">" + card.pages.at(panel.page - 1) + "</DIV>";
}

QByteArray PanelHtml(const Panel& panel, const SheetPages& card, const SheetPlan& plan, QSizeF side) {
    const double margin = plan.marginMm;
    const QSizeF outer(panel.area.width() * side.width() - 2 * margin,
                       panel.area.height() * side.height() - 2 * margin);
    const double padding = plan.paddingMm;
    const QSizeF inner(outer.width() - 2 * padding, outer.height() - 2 * padding);
    return "<DIV CLASS=\"panel\" TITLE=\"" + panel.name.toUtf8() +
           "\" STYLE=\"left:" + Mm(panel.area.left() * side.width() + margin) +
           ";top:" + Mm(panel.area.top() * side.height() + margin) + ";width:" + Mm(outer.width()) +
           ";height:" + Mm(outer.height()) + "\"><DIV CLASS=\"turn" + (panel.upsideDown ? " upside" : "") +
           "\" STYLE=\"padding:" + Mm(padding) + "\">" + PanelContent(panel, card, inner) + "</DIV></DIV>";
}

QByteArray Caption(const SheetSide& side) {
    const QString caption = side.name.isEmpty() ? QString("Sheet %1").arg(side.sheet)
                                                : QString("Sheet %1, %2").arg(side.sheet).arg(side.name);
    return "<H2 CLASS=\"caption\">" + caption.toUtf8() + "</H2>";
}

} // namespace

QSizeF SideSizeMm(const QPageSize& paper, QPageLayout::Orientation orientation) {
    const QSizeF portrait = paper.size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

QByteArray SheetDocumentHtml(const SheetPages& card, const SheetPlan& plan, const QPageSize& paper) {
    const QSizeF paperSide = SideSizeMm(paper, plan.orientation);
    // The engine rounds the paper to its own units, a little smaller than the paper; a side, or a panel, that
    // reached past that would spill onto a page of its own.
    const QSizeF side = paperSide - QSizeF(kRoundingRoomMm, kRoundingRoomMm);
    QByteArray body;
    for (const SheetSide& sheetSide : plan.sides) {
        body += Caption(sheetSide) + "<SECTION CLASS=\"side\">";
        for (const Panel& panel : sheetSide.panels)
            body += PanelHtml(panel, card, plan, side);
        body += "</SECTION>\n";
    }
    // No doctype: the pages render in quirks mode in the editor, and so they do here.
    return "<HTML><HEAD>\n<META CHARSET=\"utf-8\">\n<STYLE>" + card.css + SheetStyle(paperSide, side) +
           "</STYLE>\n</HEAD><BODY>\n" + body + "</BODY></HTML>\n";
}

QString FitLongPagesScript() {
    return QStringLiteral(R"JS(
(function () {
    for (const box of document.querySelectorAll('div.box')) {
        const page = box.firstElementChild;
        if (!page || page.offsetHeight <= box.clientHeight + 1)
            continue;
        const room = box.parentElement;
        const width = room.clientWidth - parseFloat(getComputedStyle(room).paddingLeft) * 2;
        const height = room.clientHeight - parseFloat(getComputedStyle(room).paddingTop) * 2;
        let scale = parseFloat(box.dataset.scale);
        for (let round = 0; round < 4 && page.offsetHeight > box.clientHeight + 1; ++round) {
            scale *= box.clientHeight / page.offsetHeight;
            box.style.width = (width / scale) + 'px';
            box.style.height = (height / scale) + 'px';
            box.style.zoom = scale;
        }
    }
    return true;
})()
)JS");
}
