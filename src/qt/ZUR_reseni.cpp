// Builds the solution window from its layout and presents what the run writes into it.
#include "qt/ZUR_reseni.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

#include "core/Backdrop.h"
#include "qt/Application.h"
#include "qt/DesignFont.h"
#include "qt/EntryListBox.h"
#include "qt/GroupBox.h"
#include "qt/StatusBar.h"

namespace {

// The classic button face: the window is kept in it so that it meets the backdrop's fields.
const QColor kSilver{192, 192, 192};
const QColor kMaroon{128, 0, 0};

const QImage& BackdropImage() {
    static const QImage image = [] {
        QImage picture(zur::BackdropWidth, zur::BackdropHeight, QImage::Format_Indexed8);
        for (const zur::Rgb& c : zur::BackdropPalette) picture.setColor(picture.colorCount(), qRgb(c.Red, c.Green, c.Blue));
        for (int y = 0; y < zur::BackdropHeight; ++y) {
            uchar* line = picture.scanLine(y);
            for (int x = 0; x < zur::BackdropWidth; ++x) line[x] = uchar(zur::BackdropColourAt(x, y));
        }
        return picture;
    }();
    return image;
}

// The picture drawn at its own size from the top-left corner.
class Backdrop : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, BackdropImage()); }
};

// A caption on a filled rectangle that takes the size of its text, its left edge kept.
QLabel* OpaqueLabel(const QString& caption, int left, int top, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    label->move(left, top);
    label->adjustSize();
    return label;
}

EntryListBox* ListBoxAt(zur::EntryList& entries, QRect rect, QWidget* parent) {
    auto* box = new EntryListBox(entries, parent);
    box->setGeometry(rect);
    return box;
}

}  // namespace

TFormReseni::TFormReseni(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle("ZUR Morvalo - řešení");
    setFixedSize(590, 299);
    move(211, 114);
    setFont(DesignFont(11));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kSilver);
    colours.setColor(QPalette::Button, kSilver);
    setPalette(colours);
    setAutoFillBackground(true);

    Image1 = new Backdrop(this);
    Image1->setGeometry(0, 0, zur::BackdropWidth, zur::BackdropHeight);
    LabelPredTunelem = OpaqueLabel("Před tunelem", 16, 8, this);
    LabelZaTunelem = OpaqueLabel("Za tunelem", 424, 8, this);
    LabelTunel = OpaqueLabel("Tunel", 208, 8, this);

    LabelTime = new QLabel(this);
    LabelTime->setTextFormat(Qt::PlainText);
    LabelTime->setFont(DesignFont(32, true));
    QPalette time = LabelTime->palette();
    time.setColor(QPalette::Window, kMaroon);
    time.setColor(QPalette::WindowText, Qt::white);
    LabelTime->setPalette(time);
    LabelTime->setAutoFillBackground(true);
    LabelTime->move(228, 48);
    SetLabelTime("0 min.");

    ListBox1 = ListBoxAt(run_.StartList(), {16, 24, 153, 105}, this);
    ListBox2 = ListBoxAt(run_.FarList(), {424, 24, 153, 105}, this);
    GroupBoxSkupina = new GroupBox(" Skupina + Baterka ", this);
    GroupBoxSkupina->setGeometry(8, 144, 169, 113);
    GroupBoxSkupina->setAutoFillBackground(true);
    ListBoxSkupina = ListBoxAt(run_.GroupList(), {8, 16, 153, 89}, GroupBoxSkupina);

    StatusBar1 = new StatusBar({0, 20, 90}, this);
    StatusBar1->setGeometry(0, 280, 590, 19);
    StatusBar1->Panel(0)->setAlignment(Qt::AlignCenter);

    setTabOrder(ListBox1, ListBox2);
    setTabOrder(ListBox2, ListBoxSkupina);
    ListBox1->setFocus();

    // Each control is named as in the layout, for tests and accessibility tools.
    for (auto [control, name] : {std::pair<QObject*, const char*>{Image1, "Image1"},
                                 {LabelPredTunelem, "LabelPredTunelem"}, {LabelZaTunelem, "LabelZaTunelem"},
                                 {LabelTunel, "LabelTunel"}, {LabelTime, "LabelTime"}, {ListBox1, "ListBox1"},
                                 {ListBox2, "ListBox2"}, {GroupBoxSkupina, "GroupBoxSkupina"},
                                 {ListBoxSkupina, "ListBoxSkupina"}, {StatusBar1, "StatusBar1"}})
        control->setObjectName(name);

    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(zur::TimerInterval);
    connect(Timer1, &QTimer::timeout, this, Dispatched([this] { MoveWithGroup(); }));

    FormCreate();
}

void TFormReseni::FormCreate() { setWindowFlags(kFixedWindowFlags); }

TFormReseni::~TFormReseni() {
    // The list boxes follow the run's lists, which go with this object before its child widgets.
    delete ListBox1;
    delete ListBox2;
    delete ListBoxSkupina;
}

void TFormReseni::StartRun(const std::shared_ptr<zur::TOsoba>& list, bool fast) { run_.StartRun(list, fast); }

void TFormReseni::ShowInFront() {
    show();
    raise();
    if (!isMinimized()) activateWindow();
}

void TFormReseni::MoveWithGroup() { run_.MoveWithGroup(); }

void TFormReseni::SetIndicatorBevel(zur::PanelBevel bevel) { StatusBar1->SetPanelBevel(0, bevel); }

void TFormReseni::SetTimeText(const std::string& text) { StatusBar1->SetPanelText(1, QString::fromStdString(text)); }

void TFormReseni::SetStatusText(const std::string& text) {
    StatusBar1->SetPanelText(2, QString::fromStdString(text));
}

void TFormReseni::SetLabelTime(const std::string& text) {
    const QString caption = QString::fromStdString(text);
    if (LabelTime->text() == caption) return;
    LabelTime->setText(caption);
    LabelTime->adjustSize();
}

int TFormReseni::SideDistance() const { return ListBox2->x() - ListBox1->x(); }

void TFormReseni::SetGroupLeft(int left) { GroupBoxSkupina->move(left, GroupBoxSkupina->y()); }

void TFormReseni::SetTimerEnabled(bool enabled) {
    if (!enabled)
        Timer1->stop();
    else if (!Timer1->isActive())  // starting an active QTimer would restart its interval
        Timer1->start();
}

void TFormReseni::ShowCompletion(const std::string& text) {
    QMessageBox box(QMessageBox::Information, "Information", QString::fromStdString(text), QMessageBox::Ok);
    ExecCentred(box);
}
