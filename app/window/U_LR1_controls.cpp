// The controls of the main window, placed in design pixels.
#include <QStyle>

#include "app/window/U_LR1.h"
#include "app/window/panel_arrangement.h"
#include "app/window/window_captions.h"
#include "case/option_choices.h"

namespace orvanta {
namespace {

// Panel and text colours, as plain RGB values.
const QColor kTeal(0, 172, 172);
const QColor kPurple(128, 0, 128);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
// Base colour of the highlighted result fields.
const QColor kMainResult(216, 216, 216);

// Font sizes in design units, turned into real sizes by scale_.
constexpr int kCaptionFont = 20, kTitleFont = 23, kButtonFont = 23, kWindowFont = 14;
// Disabled captions stay readable on the teal panel.
const QColor kDisabledText(48, 96, 96);

// Without autoFillBackground the Window colour would not be painted and the panel would show its
// parent through it.
void Fill(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Changes one role only and leaves background filling as it is.
void SetColour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

// Captions are kept in array order, so button i of a group stands for choice i. ItemOf and
// kSuperheaterChoices[item] rely on this.
template <std::size_t N, typename Choice>
QStringList Captions(const std::array<Choice, N>& choices) {
    QStringList list;
    for (const Choice& c : choices) list << QString::fromUtf8(c.caption);
    return list;
}

}  // namespace

// Builds every control at design coordinates through scale_. The panel, the bar, the buttons and
// the picture get their real places later, in arrangePanel.
void Tfm_LR1::createControls() {
    const DesignScale& d = scale_;
    setFont(d.font(kWindowFont));

    // Sizes and places of the panel, the bar and the picture follow the
    // arrangement (arrangePanel).
    controlPanel_ = new QWidget;
    controlPanel_->setObjectName("ControlPanel");
    Panel2 = new QFrame(controlPanel_);
    Panel2->setObjectName("Panel2");
    Fill(Panel2, kTeal);
    // Only the Disabled colours change. Children inherit them, so every disabled caption on Panel2
    // stays readable.
    QPalette disabled = Panel2->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        disabled.setColor(QPalette::Disabled, role, kDisabledText);
    Panel2->setPalette(disabled);
    Panel1 = new QFrame(controlPanel_);
    Panel1->setObjectName("Panel1");
    Fill(Panel1, kPurple);

    // Created first, so that they lie under the controls they frame.
    const QRect bevels[] = {d.rect(10, 9, 298, 770), d.rect(303, 9, 320, 770),
                            d.rect(640, 10, 277 + kResultColumnWider, 769), QRect()};
    // The loop leaves pictureFrame_ on the fourth bevel, whose empty rectangle is replaced in
    // arrangePanel.
    for (int i = 0; i < 4; ++i) {
        auto* bevel = new QFrame(Panel2);
        bevel->setObjectName(QStringLiteral("Bevel%1").arg(i + 1));
        bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        bevel->setGeometry(bevels[i]);
        pictureFrame_ = bevel;  // the last, placed with the picture
    }

    Label1 = new QLabel(QString::fromUtf8(captions::kInputs), Panel2);
    Label2 = new QLabel(QString::fromUtf8(captions::kResults), Panel2);
    Label1->setObjectName("Label1");
    Label2->setObjectName("Label2");
    // adjustSize fits each title to its text at the new font.
    for (auto [label, left] : {std::pair{Label1, 69}, std::pair{Label2, 670}}) {
        label->setFont(d.font(kTitleFont));
        label->move(d.px(left), d.px(20));
        label->adjustSize();
    }

    // inputs_ is filled in kInputControls order, while presentCase writes kInputFields[i] into
    // inputs_[i]. kInputControls must therefore list the inputs in CaseInput order.
    for (std::size_t i = 0; i < kInputControls.size(); ++i) {
        const InputControl& f = kInputControls[i];
        auto* field = new LabeledEdit(QString::fromUtf8(InputFieldOf(f.input).caption), Panel2);
        field->setObjectName(f.name);
        field->label()->setFont(d.font(kCaptionFont, true));
        field->edit()->setFont(d.font(kCaptionFont, true));
        SetColour(field->edit(), QPalette::Text, kNavy);
        // Every input edit sits at the same x and size; only f.top differs.
        field->place(d.rect(207, f.top, 60, 32), d.px(3));
        inputs_[i] = field;
    }

    for (std::size_t i = 0; i < kResultControls.size(); ++i) {
        const ResultControl& f = kResultControls[i];
        auto* field = new LabeledEdit(QString::fromUtf8(ResultFieldOf(f.result).caption), Panel2);
        field->setObjectName(f.name);
        field->label()->setFont(d.font(kCaptionFont, true));
        field->edit()->setFont(d.font(kWindowFont));
        // Highlighted results get a grey base, and the Ts caption is drawn in maroon.
        if (f.highlighted) SetColour(field->edit(), QPalette::Base, kMainResult);
        if (f.result == CaseResult::Ts) SetColour(field->label(), QPalette::WindowText, kMaroon);
        field->place(d.rect(786, f.top, 150, 32), d.px(3));
        results_[i] = field;
    }

    RG_TN =
        new RadioGroup(QString::fromUtf8(captions::kCoolant), Captions(kCoolantChoices), Panel2);
    RG_TN->setObjectName("RG_TN");
    RG_TN->setGeometry(d.rect(325, 20, 287, 261));
    CB_PropertySet = new PropertySetChoice(RG_TN, d);

    GB1_STR = new QGroupBox(QString::fromUtf8(captions::kSectionSet), Panel2);
    GB1_STR->setObjectName("GB1_STR");
    GB1_STR->setGeometry(d.rect(325, 284, 287, 105));
    // Radio buttons with the same parent are exclusive. The three section-set buttons form one
    // group and the two in GB_IS form another.
    RB_E_I = new QRadioButton("E + Ev", GB1_STR);
    RB_E_PE = new QRadioButton("E + Ev + PS", GB1_STR);
    RB_E_PP = new QRadioButton("E + Ev + PS + SS", GB1_STR);

    RG_WklPP = new RadioGroup(QString::fromUtf8(captions::kReheaterPlacement),
                              Captions(kReheaterChoices), Panel2);
    RG_WklPP->setObjectName("RG_WklPP");
    RG_WklPP->setGeometry(d.rect(325, 391, 287, 202));

    RG_WklPE = new RadioGroup(QString::fromUtf8(captions::kSuperheaterPlacement),
                              Captions(kSuperheaterChoices), Panel2);
    RG_WklPE->setObjectName("RG_WklPE");
    RG_WklPE->setGeometry(d.rect(328, 600, 287, 80));

    GB_IS = new QGroupBox(QString::fromUtf8(captions::kEvaporatorKind), Panel2);
    GB_IS->setObjectName("GB_IS");
    GB_IS->setGeometry(d.rect(328, 687, 287, 81));
    RBut_E = new QRadioButton(QString::fromUtf8(captions::kNaturalCirculation), GB_IS);
    RBut_P = new QRadioButton(QString::fromUtf8(captions::kOnceThrough), GB_IS);

    // The casts give the list a single element type.
    for (QGroupBox* g : {static_cast<QGroupBox*>(RG_TN), GB1_STR, static_cast<QGroupBox*>(RG_WklPP),
                         static_cast<QGroupBox*>(RG_WklPE), GB_IS})
        g->setFont(d.font(kCaptionFont, true));
    const std::tuple<QRadioButton*, const char*, int, int> buttons[] = {
        {RB_E_I, "RB_E_I", 10, 26},
        {RB_E_PE, "RB_E_PE", 10, 49},
        {RB_E_PP, "RB_E_PP", 10, 72},
        {RBut_E, "RBut_E", 16, 26},
        {RBut_P, "RBut_P", 16, 49}};
    for (const auto& [button, name, left, top] : buttons) {
        button->setObjectName(name);
        // Each button is sized to its text before being moved to its place inside its group box.
        button->adjustSize();
        button->move(d.px(left), d.px(top));
    }

    Image1 = new SchemeView(d.factor(), Panel2);
    Image1->setObjectName("Image1");

    // The ampersand makes Alt+C the mnemonic for Close.
    Button2 = new QPushButton("Calk", Panel1);
    Button2->setObjectName("Button2");
    BitBtn1 =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), "&Close", Panel1);
    BitBtn1->setObjectName("BitBtn1");
    for (QPushButton* b : {Button2, BitBtn1}) b->setFont(d.font(kButtonFont, true));
}

}  // namespace orvanta
