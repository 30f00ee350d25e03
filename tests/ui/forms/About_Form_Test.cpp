// The about box: its texts and picture, and both ways of closing it.

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "../support/Modal_Watch.h"
#include "ui/forms/About_Form.h"
#include "ui/toolkit/Form.h"

// Checks one shared About_Form, which initTestCase creates before the other slots run, since Qt
// Test calls it first and the rest in the order of their declaration. The slots for the window,
// the texts and the picture read the state of the widgets without showing the form. The last slot
// shows it twice through ShowModal and ends each showing from inside a Modal_Watch handler.
class About_Form_Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void window();
    void texts_set_at_creation();
    void picture_is_the_icon();
    void ok_and_close_box_both_end_the_showing();
};

void About_Form_Test::initTestCase() { About_Form = Create_Form<TAbout_Form>(); }

void About_Form_Test::window() {
    QCOMPARE(About_Form->windowTitle(), QString::fromUtf8("О программе..."));
    QCOMPARE(About_Form->size(), QSize(313, 137));
    QCOMPARE(About_Form->minimumSize(), About_Form->maximumSize());
    const Qt::WindowFlags flags = About_Form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(About_Form->Close_Button->text(), QStringLiteral("OK"));
    QCOMPARE(About_Form->Close_Button->geometry(), QRect(112, 104, 75, 25));
}

void About_Form_Test::texts_set_at_creation() {
    // A window built but not created has empty labels: the texts come only
    // from the creation handler.
    TAbout_Form bare;
    QVERIFY(bare.Label1->text().isEmpty());
    QVERIFY(bare.Label2->text().isEmpty());

    const QStringList lines = About_Form->Label1->text().split(u'\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QString::fromUtf8("Курсовая работа. Решение ОДУ."));
    QVERIFY(!lines[1].isEmpty() && !lines[2].isEmpty());
    QCOMPARE(About_Form->Label1->pos(), QPoint(72, 16));

    QLabel* notice = About_Form->Label2;
    QVERIFY(!notice->text().isEmpty());
    QVERIFY(!notice->text().contains(u'\n'));
    QCOMPARE(notice->pos(), QPoint(72, 72));
    QVERIFY(notice->font().underline());
    // The expected colour is read from the tool tip palette at run time, so the comparison holds
    // under whatever theme the platform applies.
    QCOMPARE(notice->palette().color(QPalette::WindowText),
             QToolTip::palette().color(QPalette::ToolTipText));
    // Both labels sized to their texts, within the window and apart.
    for (QLabel* label : {About_Form->Label1, notice}) {
        QVERIFY(label->width() >= label->sizeHint().width());
        QVERIFY(About_Form->rect().contains(label->geometry()));
    }
    // bottom() is the last row inside a rectangle, top + height - 1, so the strict comparison lets
    // neighbours touch but not share a row: with the button at y 104, the notice may end at row
    // 103.
    QVERIFY(About_Form->Label1->geometry().bottom() < notice->y());
    QVERIFY(notice->geometry().bottom() < About_Form->Close_Button->y());
}

void About_Form_Test::picture_is_the_icon() {
    QCOMPARE(About_Form->Image1->geometry(), QRect(24, 24, 33, 33));
    const QPixmap picture = About_Form->Image1->pixmap();
    QCOMPARE(picture.size(), QSize(32, 32));
    // Not a blank picture: it has several colours.
    const QImage image = picture.toImage();
    // The set keeps each distinct pixel value once, so an area of one colour adds a single entry
    // however large it is.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    QVERIFY(colours.size() > 4);
}

void About_Form_Test::ok_and_close_box_both_end_the_showing() {
    QStringList seen_texts;
    // The two handlers serve the two showings in turn: the first presses the button, the second
    // closes the window. ShowModal blocks until the form is closed, so the watch has to exist
    // before the first call.
    Modal_Watch watch({[&](QWidget*) {
                           seen_texts << About_Form->Label2->text();
                           QTest::mouseClick(About_Form->Close_Button, Qt::LeftButton);
                       },
                       [&](QWidget* window) {
                           seen_texts << About_Form->Label2->text();
                           window->close();
                       }});
    About_Form->ShowModal();
    QVERIFY(!About_Form->isVisible());
    About_Form->ShowModal();
    QVERIFY(!About_Form->isVisible());
    QVERIFY(!watch.Timed_Out);
    QCOMPARE(watch.Windows().size(), size_t(2));
    QCOMPARE(seen_texts.size(), 2);
    QCOMPARE(seen_texts[0], seen_texts[1]);  // every showing shows the same texts
}

// The class with Q_OBJECT stands in a .cpp file, so the moc output has to be included here, after
// the class it describes.
QTEST_MAIN(About_Form_Test)
#include "About_Form_Test.moc"
