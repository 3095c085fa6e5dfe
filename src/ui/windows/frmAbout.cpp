/*
 * Builds the fixed-size modal About box: a painted emblem with the version laid over it, the
 * title, the author lines and two link labels. Form_Load fills in the title and version during
 * construction. Clicks on the link labels arrive through an event filter and run, under the event
 * guard, a launcher held in the caller's pointer and made on first use. OK, Esc and the close
 * button all end in accept().
 */
#include "ui/windows/frmAbout.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

#include "core/files/paths.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/controls.h"
#include "ui/platform/CShell.h"
#include "ui/kit/app_services.h"
#include "ui/kit/window_keyboard.h"

namespace vl {
namespace {

// The emblem: an open book under a rising light, on a deep blue field.
QPixmap Emblem(QSize size) {
  // The pixmap starts uninitialised; the full-rect gradient fill below covers every pixel before
  // anything else is drawn.
  QPixmap pixmap(size);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal w = size.width(), h = size.height();

  QLinearGradient field(0, 0, 0, h);
  field.setColorAt(0, QColor(0x1b, 0x2f, 0x5e));
  field.setColorAt(1, QColor(0x0c, 0x16, 0x30));
  painter.fillRect(pixmap.rect(), field);

  const QPointF centre(w / 2, h * 0.47);
  // The glow fades from partly opaque to fully transparent at its radius of 0.55 of the width, so
  // its circle has no visible edge.
  QRadialGradient glow(centre, w * 0.55);
  glow.setColorAt(0, QColor(0xff, 0xe7, 0xa8, 200));
  glow.setColorAt(1, QColor(0xff, 0xe7, 0xa8, 0));
  painter.setBrush(glow);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(centre, w * 0.55, w * 0.55);

  painter.setPen(QPen(QColor(0xff, 0xe7, 0xa8, 150), 1.2));
  // Seven rays, for i from -3 to 3, run from the glow's centre up to the line at 0.22 of the
  // height.
  for (int i = -3; i <= 3; ++i) {
    const qreal x = centre.x() + i * w * 0.11;
    painter.drawLine(centre, QPointF(x * 1.0 + i * w * 0.05, h * 0.22));
  }

  // Two pages meeting at the spine.
  const qreal top = h * 0.55, bottom = h * 0.78, spine = w / 2;
  QPainterPath left, right;
  left.moveTo(spine, top + h * 0.03);
  left.cubicTo(spine - w * 0.15, top - h * 0.03, spine - w * 0.3, top, spine - w * 0.38, top + h * 0.02);
  left.lineTo(spine - w * 0.38, bottom);
  left.cubicTo(spine - w * 0.3, bottom - h * 0.02, spine - w * 0.15, bottom - h * 0.04, spine, bottom + h * 0.01);
  left.closeSubpath();
  // The right page is the left one mirrored about the vertical centre: x becomes w - x, so the
  // spine at w/2 stays put and the outer edge at 0.12w lands at 0.88w.
  QTransform mirror;
  mirror.translate(w, 0);
  mirror.scale(-1, 1);
  right = mirror.map(left);
  painter.setPen(QPen(QColor(0x8a, 0x6d, 0x2f), 1.5));
  painter.setBrush(QColor(0xf7, 0xf0, 0xdc));
  painter.drawPath(left);
  painter.drawPath(right);

  painter.setPen(QPen(QColor(0xb8, 0xa8, 0x80), 1));
  for (int line = 1; line <= 4; ++line) {
    // The pages span 0.55h to 0.78h, so rules 1 to 4 fall at about 0.60h, 0.64h, 0.69h and 0.73h,
    // all above the bottom edge.
    const qreal y = top + (bottom - top) * line / 5.5 + h * 0.01;
    painter.drawLine(QPointF(spine - w * 0.32, y), QPointF(spine - w * 0.06, y + h * 0.005));
    painter.drawLine(QPointF(spine + w * 0.06, y + h * 0.005), QPointF(spine + w * 0.32, y));
  }

  painter.setPen(QColor(0xe8, 0xd9, 0xa8));
  QFont name = ControlFont();
  name.setPointSizeF(11);
  name.setBold(true);
  painter.setFont(name);
  // The application title is centred in the band from 0.84 to 0.96 of the height, below the book.
  painter.drawText(QRectF(0, h * 0.84, w, h * 0.12), Qt::AlignCenter, QString::fromLatin1(kApplicationTitle));
  return pixmap;
}

QLabel* LinkLabel(const char* text, QWidget* parent) {
  // This only makes the label look like a link; the click itself is caught by
  // frmAbout::eventFilter.
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  QFont font = ControlFont();
  font.setUnderline(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::blue);
  label->setPalette(palette);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

frmAbout::frmAbout(AppServices& services, std::unique_ptr<CShell>& launcher, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services),
      guard_(services, this),
      launcher_(launcher) {
  setObjectName(QStringLiteral("frmAbout"));
  setFont(ControlFont());
  setFixedSize(TwipsToPixels(4935), TwipsToPixels(3060));
  setModal(true);

  Picture2 = new QLabel(this);
  PlaceControl(Picture2, "Picture2", TwipsRect(60, 30, 2505, 3000));
  // The label must be placed first, because the emblem is painted at the size PlaceControl gave
  // it.
  Picture2->setPixmap(Emblem(Picture2->size()));
  // As a child of the picture, its rectangle is measured from the picture's corner, so the version
  // sits on the emblem, in white to show on the dark field.
  lblVersion = new QLabel(Picture2);
  PlaceControl(lblVersion, "lblVersion", TwipsRect(1470, 60, 915, 255));
  lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SetTextColour(lblVersion, Qt::white);

  lblTitle = new QLabel(QStringLiteral("Application Title"), this);
  PlaceControl(lblTitle, "lblTitle", TwipsRect(2610, 150, 2355, 240));
  QFont titleFont = ControlFont();
  titleFont.setBold(true);
  lblTitle->setFont(titleFont);
  label1 = new QLabel(QStringLiteral("Designed by:"), this);
  PlaceControl(label1, "label1", TwipsRect(2610, 585, 975, 240));
  // The author's lines run to the right edge and the disclaimer starts
  // higher, so that the name and four lines of text fit this font.
  Label2 = new QLabel(QString::fromLatin1(author::kName), this);
  PlaceControl(Label2, "Label2", TwipsRect(2910, 870, 1995, 210));
  Label3 = LinkLabel(author::kMailAddress, this);
  PlaceControl(Label3, "Label3", TwipsRect(2910, 1080, 1995, 225));
  Label4 = LinkLabel(author::kWebAddress, this);
  PlaceControl(Label4, "Label4", TwipsRect(2910, 1290, 1995, 225));
  lblDisclaimer = new QLabel(
      QStringLiteral("If you have any comments, and/or suggestions, feel free to address them to the Author..."), this);
  lblDisclaimer->setWordWrap(true);
  lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceControl(lblDisclaimer, "lblDisclaimer", TwipsRect(2640, 1620, 2250, 930));
  for (QLabel* black : {lblTitle, label1, lblDisclaimer}) SetTextColour(black, Qt::black);

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  PlaceControl(cmdOK, "cmdOK", TwipsRect(3030, 2610, 1260, 345));
  cmdOK->setDefault(true);

  Label3->installEventFilter(this);
  Label4->installEventFilter(this);
  // The keyboard helper is parented to the dialog, which deletes it; no pointer to it is kept.
  new WindowKeyboard(this);
  connect(cmdOK, &QPushButton::clicked, this, [this] { guard_.Run([this] { cmdOK_Click(); }); });

  // Every showing is a new box, so loading belongs to construction.
  Form_Load();
}

void frmAbout::Form_Load() {
  setWindowTitle(QStringLiteral("About ") + QString::fromLatin1(kApplicationTitle));
  lblVersion->setText(ToQString(VersionText()));
  lblTitle->setText(QString::fromLatin1(kApplicationTitle));
}

void frmAbout::cmdOK_Click() { accept(); }

// Esc presses OK, the cancel button too.
void frmAbout::reject() { guard_.Run([this] { cmdOK_Click(); }); }

CShell& frmAbout::Launcher() {
  // The pointer belongs to the caller, so the launcher made here survives this box, and later
  // boxes reuse it.
  if (!launcher_) launcher_ = std::make_unique<CShell>(services_);
  return *launcher_;
}

// The label shows a bare address; the mailto: scheme is added so that the launcher opens it as
// mail.
void frmAbout::Label3_Click() { Launcher().Execute(QStringLiteral("mailto:") + Label3->text()); }

void frmAbout::Label4_Click() { Launcher().Execute(Label4->text()); }

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
  // Only a left-button release counts as a click; every event, clicks included, is still passed on
  // to QDialog.
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == Label3) guard_.Run([this] { Label3_Click(); });
    if (watched == Label4) guard_.Run([this] { Label4_Click(); });
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vl
