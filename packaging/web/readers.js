// What a screen reader finds of the program's windows in the page. The program sends, whenever a
// window, its texts or the focus change, what each shown window holds (ui/AccessibilityWasm.cpp):
// its name as the desktop says it, its buttons, texts and pictures that mean something, and
// where the focus is. Each window's element in the toolkit's part of the page becomes a dialog
// by that name, holding those as buttons and text, out of sight behind the window's drawing;
// the focus follows the program's. Keys reach the program from there as from the drawing.
"use strict";

window.poteperiaReaders = (() => {
  const screenRoot = () =>
    document.getElementById("screen")?.querySelector("#qt-shadow-container")?.shadowRoot;

  // The element that has the keyboard focus, inside shadow trees too.
  const focused = () => {
    let element = document.activeElement;
    while (element?.shadowRoot?.activeElement) element = element.shadowRoot.activeElement;
    return element;
  };

  // One button of a window; `press` tells the program.
  function makeButton(press) {
    const button = document.createElement("button");
    button.type = "button";
    // A screen reader's "activate" (and a click) press the program's button. Space and Enter
    // reach the program as keys, which press it there: the page does not press it a second time.
    button.addEventListener("click", () => press(Number(button.dataset.id)));
    for (const type of ["keydown", "keyup"]) {
      button.addEventListener(type, event => {
        if (event.key === " " || event.key === "Enter") event.preventDefault();
      });
    }
    return button;
  }

  function fill(element, item, press) {
    if (item.kind === "button") {
      if (element.dataset.id !== String(item.id)) element.dataset.id = String(item.id);
      if (element.textContent !== item.name) element.textContent = item.name;
      setAttribute(element, "aria-description", item.description);
      setAttribute(element, "aria-keyshortcuts", item.key);
      element.disabled = !item.enabled;
    } else if (item.kind === "picture") {
      setAttribute(element, "aria-label", item.name);
    } else if (element.textContent !== item.name) {
      element.textContent = item.name;
    }
  }

  function setAttribute(element, name, value) {
    if (!value) element.removeAttribute(name);
    else if (element.getAttribute(name) !== value) element.setAttribute(name, value);
  }

  function make(item, press) {
    if (item.kind === "button") return makeButton(press);
    const element = document.createElement(item.kind === "picture" ? "div" : "p");
    if (item.kind === "picture") element.setAttribute("role", "img");
    return element;
  }

  // Makes window element `element` say what `shown` holds; returns the element that should
  // have the focus when the window is the active one.
  function showWindow(element, shown, press) {
    element.setAttribute("role", shown.alert ? "alertdialog" : "dialog");
    setAttribute(element, "aria-label", shown.name);
    setAttribute(element, "aria-description", shown.description);
    element.tabIndex = -1;
    // The title bar says the window's name once more; the toolkit's own switch for its layer is
    // in English and not needed.
    element.querySelector(".title-bar")?.setAttribute("aria-hidden", "true");
    for (const button of element.querySelectorAll(".hidden-visually-read-by-screen-reader"))
      button.style.display = "none";
    const container = element.querySelector(".qt-window-a11y-container") ?? element;
    let list = container.querySelector(":scope > .poteperia-controls");
    if (!list) {
      list = document.createElement("div");
      list.className = "poteperia-controls";
      // Out of sight and out of the pointer's way, still read and focused.
      Object.assign(list.style, { position: "absolute", left: "0", top: "0", width: "1px",
        height: "1px", overflow: "hidden", clipPath: "inset(50%)", pointerEvents: "none" });
      container.appendChild(list);
    }
    // Buttons keep their elements while they stay, so that the focus stays on them; a text
    // takes the place of the one before it at its place.
    const old = new Map([...list.children].map(child => [child.dataset.key, child]));
    const wanted = [];
    let focus = null;
    shown.items.forEach((item, index) => {
      const key = item.kind === "button" ? `button ${item.id}` : `${item.kind} ${index}`;
      let child = old.get(key);
      old.delete(key);
      if (!child) {
        child = make(item, press);
        child.dataset.key = key;
      }
      fill(child, item, press);
      wanted.push(child);
      if (item.focused) focus = child;
    });
    for (const gone of old.values()) gone.remove();
    wanted.forEach((child, index) => {
      if (list.children[index] !== child) list.insertBefore(child, list.children[index] ?? null);
    });
    // A message box is described by its text, which a reader says with its name.
    if (shown.alert) {
      const texts = wanted.filter(child => child.tagName === "P");
      texts.forEach((child, index) => { child.id = `${element.id}-text-${index}`; });
      setAttribute(element, "aria-describedby", texts.map(child => child.id).join(" "));
    }
    return focus ?? element;
  }

  // The focus, moved as the program moves its own. Coming into another window, it comes to the
  // window first and to its control a moment later: a reader names the window as the focus
  // enters it, and it would not when the window that had the focus has gone just before.
  let activeWindow = null, wantedFocus = null, entering = 0;
  function moveFocus(windowElement, target) {
    wantedFocus = target;
    if (windowElement !== activeWindow) {
      activeWindow = windowElement;
      if (target !== windowElement) {
        if (focused() !== windowElement) windowElement.focus({ preventScroll: true });
        clearTimeout(entering);
        entering = setTimeout(() => {
          entering = 0;
          if (wantedFocus.isConnected && focused() !== wantedFocus)
            wantedFocus.focus({ preventScroll: true });
        }, 100);
        return;
      }
    }
    if (!entering && focused() !== target) target.focus({ preventScroll: true });
  }

  return {
    // `windows`: the program's shown windows as JSON; `press(id)` presses a button.
    show(windows, press) {
      const root = screenRoot();
      if (!root) return;
      // The toolkit's input for typed text, which the programs never take: out of a reader's way.
      for (const input of document.querySelectorAll("input[data-qinputcontext]")) {
        input.setAttribute("aria-hidden", "true");
        input.tabIndex = -1;
      }
      let focus = null;
      for (const shown of JSON.parse(windows)) {
        const element = root.getElementById(`qt-window-${shown.window}`);
        if (!element) continue;
        const inside = showWindow(element, shown, press);
        if (shown.active) focus = [element, inside];
      }
      if (focus) moveFocus(...focus);
    },
  };
})();
