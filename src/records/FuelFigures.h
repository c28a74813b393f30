#pragma once

// The refuelling editor's derived figures. Each rule runs when its input changes, typed or set by
// another rule, so they cascade through the inputs. A distance of 0 or less gives 0 per distance:
// the rules run on every keystroke, and a figure kept from a keystroke on the way (the begin
// mileage typed digit by digit past the end) would be saved with mileages it does not belong to.
namespace FuelFigures {
// Begin or end mileage changed: the distance driven (may be 0 or negative).
double distance(double beginMileage, double endMileage);
// Fuel per 100 km; 0 for a distance of 0 or less.
double per100Km(double quantity, double distance);
// Cost per km; 0 for a distance of 0 or less.
double perKm(double amount, double distance);
// Quantity or unit price changed: the amount paid.
double amount(double quantity, double unitPrice);
} // namespace FuelFigures

class QWidget;

// Wires the rules to the fuel editor's inputs (rceBeginLC, rceEndLC, rceShijiLC, rceYLnum,
// ceDJprice, ceTotalPrice, rceBGLyouhao, ceMGLprice), found in `editor` by name.
void connectFuelFigures(QWidget *editor);
