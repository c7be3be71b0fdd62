// A question in the page's own dialog, answered by its buttons or Escape (the
// last answer): a promise of the answer's index.
function ask(text, answers) {
    const dialog = document.getElementById("fleetQuestion");
    document.getElementById("fleetQuestionText").textContent = text;
    const buttons = answers.map((answer, index) => {
        const button = document.createElement("button");
        button.textContent = answer;
        button.value = String(index);
        return button;
    });
    dialog.querySelector("form").replaceChildren(...buttons);
    return new Promise((resolve) => {
        const answered = () => resolve(Number(dialog.returnValue || answers.length - 1));
        dialog.addEventListener("close", answered, { once: true });
        dialog.returnValue = "";
        dialog.showModal();
        buttons[0].focus();
    });
}
