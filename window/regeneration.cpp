#include "regeneration.h"

#include "check_box.h"
#include "composer.h"
#include "drop_down.h"
#include "field_marks.h"
#include "qt_text.h"
#include "resolver.h"
#include "script_box.h"

#include <QLabel>
#include <QLineEdit>

namespace valdrek {

ShipRequest readShipRequest(const FormControls& form)
{
    ShipRequest request;
    request.shipType = form.Combo1->currentText().toStdString();
    request.allegiance = form.Combo2->currentText().toStdString();
    request.order = form.Combo3->currentText().toStdString();
    request.sceneName = form.Text3->text().toStdString();
    request.shipName = form.Text2->text().toStdString();
    request.coordX = form.coordx->text().toStdString();
    request.coordY = form.coordy->text().toStdString();
    request.coordZ = form.coordz->text().toStdString();
    request.angleX = form.Anglex->text().toStdString();
    request.angleY = form.Angley->text().toStdString();
    request.angleZ = form.Anglez->text().toStdString();
    request.targetName = form.Text8->text().toStdString();
    request.jumpIn = form.Check1->isChecked();
    request.indestructible = form.Check2->isChecked();
    request.venting = form.Check3->isChecked();
    request.playerShip = form.Check4->isChecked();
    request.indieTextures = form.Check5->isChecked();
    request.indieTexturesEnabled = form.Check5->isEnabled();
    request.insertOrder = form.Check6->isChecked();
    request.hulk = form.Check7->isChecked();
    request.hulkEnabled = form.Check7->isEnabled();
    request.undetectable = form.Check8->isChecked();
    return request;
}

void regenerate(const FormControls& form)
{
    const ShipRequest request = readShipRequest(form);
    const ShipResolution resolution = resolve(request);
    form.Check5->setEnabled(resolution.indieBoxEnabled);
    form.Label4->setText(toQString(resolution.targetCaption));
    const ScriptTexts texts = compose(request, resolution);
    form.regline->setScriptText(QString::fromStdString(texts.regload));
    form.Text1->setScriptText(QString::fromStdString(texts.ship));
    markFields(form, checkFields(request));
}

} // namespace valdrek
