/*
 * Qt Test slots that drive the main window TForm1 and its About box TAboutBox as a user would,
 * with mouse clicks, keys and window-system close requests. init builds a fresh form with a box
 * attached and waits until the form is active. cleanup destroys it, so every slot starts with a
 * hidden box. The box is modal, so each opening runs inside WithModalDialog, with a callback that
 * acts on the open dialog and ends by closing it. opened_ collects the addresses passed to the
 * test's OpenUrl slot.
 */
#include "about_box_test.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "layout_check.h"
#include "modal.h"

namespace {

// What the test saw of the About box while it was open.
struct SeenAbout {
    bool shown = false;
    // Taken while the box is open, because it is checked after the box has closed.
    QPoint centre;
};

// Runs action. When the dialog that opens is this box, it records that the box showed and where,
// then closes it with OK. Other dialogs are ignored.
SeenAbout OpenAbout(TAboutBox* box, const std::function<void()>& action) {
    SeenAbout seen;
    WithModalDialog(action, [&](QWidget* dialog) {
        if (dialog != box)
            return;
        seen.shown = true;
        seen.centre = box->frameGeometry().center();
        QTest::mouseClick(box->OKButton, Qt::LeftButton);
    });
    return seen;
}

} // namespace

void AboutBoxTest::init() {
    form_ = std::make_unique<TForm1>();
    // Parented to the form, so resetting form_ in cleanup deletes the box too.
    aboutBox_ = new TAboutBox(form_.get());
    form_->SetAboutBox(aboutBox_);
    form_->show();
    QApplication::setActiveWindow(form_.get());
    // The clicks and keys below need the form active, so the slot fails here otherwise.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    opened_.clear();
}

void AboutBoxTest::cleanup() {
    form_.reset();
}

void AboutBoxTest::opensFromTheContextMenu() {
    QVERIFY(aboutBox_->isHidden());
    QStringList items;
    const SeenAbout seen = OpenAbout(aboutBox_, [&] {
        // The menu runs its own loop; its entry is clicked from inside it.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                items << action->text();
            // The first entry is clicked. The item list checked afterwards shows it is the only
            // one, About.
            QAction* about = menu->actions().first();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(about).center());
        });
        // A right click on the window's background, as the window system delivers it.
        QTest::mouseClick(form_->windowHandle(), Qt::RightButton, {},
                          form_->Label15->geometry().center());
    });
    // The menu holds exactly one entry.
    QCOMPARE(items, QStringList{QStringLiteral("About")});
    QVERIFY(seen.shown);
    // The box opens centred on the main window, within two pixels.
    QVERIFY((seen.centre - form_->frameGeometry().center()).manhattanLength() <= 2);
    QVERIFY(aboutBox_->isHidden());
}

void AboutBoxTest::opensWithF1() {
    for (int i = 0; i < 2; ++i) { // the same box, each time
        const SeenAbout seen =
            OpenAbout(aboutBox_, [&] { QTest::keyClick(form_->Edit1, Qt::Key_F1); });
        QVERIFY(seen.shown);
        QVERIFY(aboutBox_->isHidden());
        // A window manager gives the main window back its activation; offscreen has none.
        QApplication::setActiveWindow(form_.get());
    }
    // F1 opens the box without typing into the edit, which still holds its initial '0'.
    QCOMPARE(form_->Edit1->text(), QStringLiteral("0"));
}

void AboutBoxTest::closesWithOkEnterAndTheCloseButtonButNotEscape() {
    // Three ways to close, each tried on a freshly opened box.
    const QList<QPair<const char*, std::function<void()>>> closers = {
        {"OK", [&] { QTest::mouseClick(aboutBox_->OKButton, Qt::LeftButton); }},
        {"Enter", [&] { QTest::keyClick(aboutBox_->windowHandle(), Qt::Key_Return); }},
        {"close button", [&] { aboutBox_->windowHandle()->close(); }},
    };
    for (const auto& [name, close] : closers) {
        bool escapeKeptItOpen = false;
        bool closed = false;
        // Calls the form's command handler directly with the About command.
        WithModalDialog([&] { form_->About(kAboutCommand); },
                        [&](QWidget*) {
                            // Escape comes first, and the box must still be visible after it.
                            QTest::keyClick(aboutBox_->windowHandle(), Qt::Key_Escape);
                            escapeKeptItOpen = aboutBox_->isVisible();
                            close();
                            closed = aboutBox_->isHidden();
                        });
        QVERIFY2(escapeKeptItOpen, name);
        QVERIFY2(closed, name);
    }
}

void AboutBoxTest::textsAndGeometry() {
    const TAboutBox& box = *aboutBox_;
    QCOMPARE(box.windowTitle(), QStringLiteral("About"));
    // A fixed size, and no minimise or maximise buttons.
    QCOMPARE(box.size(), QSize(298, 227));
    QVERIFY(!(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(box.ProductName->text(),
             QStringLiteral("Програма предназначена для быстрого рассчета сопротивления "
                            "добавочного резистора для светодиодов."));
    QVERIFY(box.ProductName->font().bold());
    QCOMPARE(box.Version->text(), QStringLiteral("Version: 1.0.2.9  (2006)"));
    QVERIFY(!box.Copyright->text().isEmpty());
    QVERIFY(!box.Comments->text().isEmpty());
    QVERIFY(!box.Label2->text().isEmpty());
    QCOMPARE(box.OKButton->text(), QStringLiteral("OK"));
    QVERIFY(box.OKButton->isDefault());
    QCOMPARE(box.Panel1->geometry(), QRect(8, 8, 282, 180));
    QCOMPARE(box.ProgramIcon->geometry(), QRect(8, 8, 65, 60));
    QVERIFY(box.ProgramIcon->hasScaledContents());
    QVERIFY(!box.ProgramIcon->pixmap().isNull());
    QCOMPARE(box.Label1->cursor().shape(), Qt::PointingHandCursor);
    // No two children overlap, either in the panel or on the box itself.
    QCOMPARE(OverlappingChildren(box.Panel1), QStringList());
    QCOMPARE(OverlappingChildren(&box), QStringList());
    // Each label lies inside the panel, and a word-wrapped label is tall enough for its text at
    // its width.
    for (QLabel* label : box.Panel1->findChildren<QLabel*>()) {
        QVERIFY2(box.Panel1->contentsRect().contains(label->geometry()),
                 qPrintable(label->objectName()));
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(label->objectName()));
    }
}

void AboutBoxTest::linkOpensTheConfiguredAddress() {
    // Link clicks reach the test's OpenUrl slot instead of a browser, for both schemes.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "OpenUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "OpenUrl");
    QUrl shownAddress;
    WithModalDialog([&] { form_->About(kAboutCommand); },
                    [&](QWidget*) {
                        QLabel* link = aboutBox_->Label1;
                        // Clicks near the left edge, where the link text starts.
                        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, link->height() / 2));
                        QTest::mouseClick(aboutBox_->OKButton, Qt::LeftButton);
                    });
    // Removed again, so later slots open nothing through this object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QCOMPARE(opened_.size(), 1);
    // Either http or https.
    QCOMPARE(opened_.first().scheme().left(4), QStringLiteral("http"));
    // The link shows the host of the address it opens.
    QVERIFY(aboutBox_->Label1->text().contains(QStringLiteral(">%1<").arg(opened_.first().host())));
}

void AboutBoxTest::otherSystemCommandsAreLeftAlone() {
    // Commands other than the About command. About returns false for each and no dialog opens.
    for (unsigned command : {0u, 1024u, 1026u, 0xF060u /* close */, 0xF020u /* minimise */}) {
        bool opened = false;
        WithModalDialog([&] { QVERIFY(!form_->About(command)); },
                        [&](QWidget* dialog) { opened = dialog != nullptr; });
        QVERIFY(!opened);
        QVERIFY(form_->isVisible());
    }
}
