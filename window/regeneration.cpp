#include "regeneration.h"

#include "check_box.h"
#include "composer.h"
#include "field_marks.h"
#include "form_style.h"
#include "request_sources.h"
#include "resolver.h"
#include "script_box.h"

#include <QLabel>
#include <QLineEdit>

namespace valdrek {

ShipRequest readShipRequest(const FormControls& form)
{
    ShipRequest request;
    const auto texts = textSources();
    for (std::size_t i = 0; i < texts.size(); ++i)
        request.*texts[i].text = form.requestInputs[i].edit->text().toStdString();
    const auto boxes = boxSources();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const CheckBox& box = *form.requestBoxes[i];
        request.*boxes[i].ticked = box.isChecked();
        if (boxes[i].enabled)
            request.*boxes[i].enabled = box.isEnabled();
    }
    return request;
}

void regenerate(const FormControls& form)
{
    const ShipRequest request = readShipRequest(form);
    const ShipResolution resolution = resolve(request);
    const auto& targets = form.passTargets;
    targets.indieBox->setEnabled(resolution.indieBoxEnabled);
    targets.targetCaption->setText(toQString(resolution.targetCaption));
    const ScriptTexts texts = compose(request, resolution);
    targets.regload->setScriptText(QString::fromStdString(texts.regload));
    targets.ship->setScriptText(QString::fromStdString(texts.ship));
    markFields(form, checkFields(request));
}

} // namespace valdrek
