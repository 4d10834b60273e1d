// Every installed face the windows may fall back on holds the designed texts in their rectangles.
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTest>

#include "core/TaskEntry.h"
#include "qt/DesignFont.h"
#include "qt/FormBuilder.h"

class DesignFontTest : public QObject {
    Q_OBJECT

private slots:
    void textsFitTheirRoom_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room");  // pixels from the text's left edge to what stands right of it
        QTest::newRow("time label") << "Čas průchodu osoby tunelem:" << 176 - 16;
        QTest::newRow("name label") << "Identifikační jméno osoby:" << 176 - 16;
        QTest::newRow("list label") << "Seznam osob:" << 224 - 16;
        for (const QString& line : QString::fromUtf8(zur::TaskText.data(), qsizetype(zur::TaskText.size())).split("\r\n"))
            QTest::newRow(qPrintable(line.left(12))) << line << 329 - 11 - 2;
        // Buttons keep a few pixels of their bevel on each side.
        QTest::newRow("fast run button") << "Vyřešit úlohu rychle..." << 123 - 8;
        QTest::newRow("run button") << "Vyřešit úlohu..." << 121 - 8;
        QTest::newRow("add button") << "Přidat" << 75 - 8;
        QTest::newRow("remove button") << "Odebrat" << 75 - 8;
        QTest::newRow("group caption") << " Skupina + Baterka " << 169 - 8 - 2;
        QTest::newRow("start heading") << "Před tunelem" << 204 - 16;
    }

    void textsFitTheirRoom() {
        QFETCH(QString, text);
        QFETCH(int, room);
        int tried = 0;
        for (const zur::DesignFace& face : zur::DesignFaces) {
            const QString family = FromUtf8(face.Family);
            if (!QFontDatabase::hasFamily(family)) continue;
            ++tried;
            const int width = QFontMetrics(DesignFont(face, 11)).horizontalAdvance(text);
            QVERIFY2(width <= room, qPrintable(QString("%1: %2 > %3").arg(family).arg(width).arg(room)));
        }
        QVERIFY2(tried > 0, "no face of the design is installed");
    }
};

QTEST_MAIN(DesignFontTest)
#include "DesignFontTest.moc"
