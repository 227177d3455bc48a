/*
 * Builds the About dialog as a fixed 298 × 227 layout of labels on a sunken panel with an OK
 * button, then enlarges each text label to fit its contents and moves the slogan to the right of
 * the link. Both the link's visible text and its target come from about::kWebAddress, and
 * Label1Click opens that same address. Escape is swallowed, so only OK, Enter or the close button
 * dismiss the dialog, and each showing recentres it over its parent.
 */
#include "ABOUT.h"

#include <algorithm>

#include <QDesktopServices>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "about_settings.h"
#include "fit_to_text.h"

namespace {

// Sizes are in pixels, the same unit as every geometry in the dialog.
QFont SansFont(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Top-left alignment keeps the text at the corner of its designed place even after FitToText
// enlarges the label.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                  bool wrap = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(SansFont(11));
    // The dialog cannot be resized, and every child geometry below is an absolute position within
    // it.
    setFixedSize(298, 227);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 282, 180);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);

    ProgramIcon = MakeLabel(Panel1, "ProgramIcon", QString(), {8, 8, 65, 60});
    ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/about.jpg")));
    ProgramIcon->setScaledContents(true);
    ProductName = MakeLabel(Panel1, "ProductName",
                            QStringLiteral("Програма предназначена для быстрого рассчета "
                                           "сопротивления добавочного резистора для светодиодов."),
                            {79, 8, 183, 52}, true);
    ProductName->setFont(SansFont(11, true));
    Version =
        MakeLabel(Panel1, "Version", QStringLiteral("Version: 1.0.2.9  (2006)"), {8, 74, 110, 13});
    Copyright = MakeLabel(Panel1, "Copyright", QString::fromUtf8(about::kCopyright),
                          {8, 93, 181, 26}, true);
    Comments =
        MakeLabel(Panel1, "Comments", QString::fromUtf8(about::kComments), {8, 125, 249, 26}, true);

    // The link shows the host of the very address it opens.
    const QUrl address(QString::fromUtf8(about::kWebAddress));
    // The href and the visible host are both HTML-escaped, so characters in the configured address
    // cannot break the rich-text markup; the href uses the fully encoded form.
    Label1 = MakeLabel(Panel1, "Label1",
                       QStringLiteral("<a href=\"%1\" style=\"color: blue\">%2</a>")
                           .arg(address.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                address.host().toHtmlEscaped()),
                       {8, 157, 64, 13});
    Label1->setFont(SansFont(12));
    Label1->setTextFormat(Qt::RichText);
    Label1->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    Label1->setCursor(Qt::PointingHandCursor);
    // linkActivated carries the href, which Label1Click does not take; it reopens
    // about::kWebAddress itself.
    connect(Label1, &QLabel::linkActivated, this, &TAboutBox::Label1Click);
    Label2 = MakeLabel(Panel1, "Label2", QString::fromUtf8(about::kSlogan), {80, 158, 166, 13});

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(111, 194, 75, 25);
    // As the default button, OK is clicked by Enter, which accepts the dialog.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    // Fitting must come before the move below, which reads Label1's fitted right edge. Label1 at x
    // 8 and 64 wide ends at 71, so 71 + 8 = 79 leaves the slogan at 80. If the link grows to 83
    // wide, it ends at 90 and the slogan moves to 98.
    for (QLabel* label : {ProductName, Version, Copyright, Comments, Label1, Label2})
        FitToText(label);
    // The slogan follows the link, however long the configured host name is.
    Label2->move(std::max(Label2->x(), Label1->geometry().right() + 8), Label2->y());
}

void TAboutBox::Label1Click() {
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(about::kWebAddress)));
}

// QDialog would reject and close the dialog on Escape, so the key is dropped here instead of being
// passed on.
void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

// Recentres on every show, so the box follows the main window wherever it has been moved; without
// a parent, Qt's default placement stands.
void TAboutBox::showEvent(QShowEvent* event) {
    if (QWidget* owner = parentWidget()) {
        QRect place = frameGeometry();
        place.moveCenter(owner->frameGeometry().center());
        move(place.topLeft());
    }
    QDialog::showEvent(event);
}
