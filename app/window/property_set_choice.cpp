#include "app/window/property_set_choice.h"

#include <QSignalBlocker>

namespace orvanta {
namespace {

// Design pixels: the title row of the coolant group, right of "Coolant".
constexpr int kLeft = 135, kTop = 0, kWidth = 148, kHeight = 28, kFont = 16;

}  // namespace

PropertySetChoice::PropertySetChoice(QWidget* group, const DesignScale& scale) : QComboBox(group) {
    setObjectName("CB_PropertySet");
    for (const PropertySet s : {PropertySet::Specified, PropertySet::Handbook})
        addItem(QString::fromUtf8(PropertySetName(s)));
    setFont(scale.font(kFont));
    setGeometry(scale.rect(kLeft, kTop, kWidth, kHeight));
    setToolTip(QStringLiteral("Coolant properties for the heat balance and the sizing.\n") +
               QStringLiteral("specified: ") +
               QString::fromUtf8(PropertySetSources(PropertySet::Specified)) + '\n' +
               QStringLiteral("handbook: ") +
               QString::fromUtf8(PropertySetSources(PropertySet::Handbook)));
}

PropertySet PropertySetChoice::set() const {
    return currentIndex() == 1 ? PropertySet::Handbook : PropertySet::Specified;
}

void PropertySetChoice::setSet(PropertySet set) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(set == PropertySet::Handbook ? 1 : 0);
}

}  // namespace orvanta
