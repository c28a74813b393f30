/*
 * Computes the fuel editor's derived figures and wires them to its number inputs, found by object
 * name. A change to one input cascades through the figures that depend on it.
 */
#include "FuelFigures.h"

#include "widgets/NumberEdit.h"

#include <QWidget>

double FuelFigures::distance(double beginMileage, double endMileage)
{
    return endMileage - beginMileage;
}

double FuelFigures::per100Km(double quantity, double distance)
{
    // For example, a quantity of 30 over a distance of 400 gives 30 / 400 * 100 = 7.5. A distance
    // of 0 or less gives 0 instead of dividing.
    return distance > 0 ? quantity / distance * 100 : 0;
}

double FuelFigures::perKm(double amount, double distance)
{
    // For example, an amount of 240 over a distance of 400 gives 0.6.
    return distance > 0 ? amount / distance : 0;
}

double FuelFigures::amount(double quantity, double unitPrice)
{
    return quantity * unitPrice;
}

void connectFuelFigures(QWidget *editor)
{
    const auto in = [editor](const char *name) {
        return editor->findChild<NumberEdit *>(QString::fromLatin1(name));
    };
    NumberEdit *begin = in("rceBeginLC");
    NumberEdit *end = in("rceEndLC");
    NumberEdit *distance = in("rceShijiLC");
    NumberEdit *quantity = in("rceYLnum");
    NumberEdit *price = in("ceDJprice");
    NumberEdit *amount = in("ceTotalPrice");
    NumberEdit *per100 = in("rceBGLyouhao");
    NumberEdit *perKm = in("ceMGLprice");
    // If any of the eight inputs is missing, nothing is wired and the editor shows no derived
    // figures.
    if (!begin || !end || !distance || !quantity || !price || !amount || !per100 || !perKm)
        return;
    // 1. mileage -> distance
    const auto mileage = [=] {
        distance->setValue(FuelFigures::distance(begin->value(), end->value()));
    };
    // For example, begin 1000 and end 1400 set the distance to 400. That in turn runs rule 2,
    // which recomputes both per-distance figures.
    QObject::connect(begin, &NumberEdit::valueChanged, editor, mileage);
    QObject::connect(end, &NumberEdit::valueChanged, editor, mileage);
    // 2. distance -> per 100 km, then per km
    QObject::connect(distance, &NumberEdit::valueChanged, editor, [=] {
        per100->setValue(FuelFigures::per100Km(quantity->value(), distance->value()));
        perKm->setValue(FuelFigures::perKm(amount->value(), distance->value()));
    });
    // 3. quantity -> per 100 km, then the amount
    QObject::connect(quantity, &NumberEdit::valueChanged, editor, [=] {
        per100->setValue(FuelFigures::per100Km(quantity->value(), distance->value()));
        amount->setValue(FuelFigures::amount(quantity->value(), price->value()));
    });
    // 4. unit price -> the amount
    QObject::connect(price, &NumberEdit::valueChanged, editor, [=] {
        // Setting the amount here runs rule 5, so a price change also updates the cost per km.
        amount->setValue(FuelFigures::amount(quantity->value(), price->value()));
    });
    // 5. amount -> per km
    QObject::connect(amount, &NumberEdit::valueChanged, editor, [=] {
        perKm->setValue(FuelFigures::perKm(amount->value(), distance->value()));
    });
}
