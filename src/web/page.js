// The page's side of the program in a browser: it builds the windows from the core's
// descriptions, shows what the core asks through the windows' ports (the functions of zurPage),
// and hands the user's input to the core. It holds no rule of the program's own.
"use strict";

var zurPage = (() => {  // a property of the page's global object, where the module finds it
  let core = null;          // the module's exported calls
  let model = null;         // the descriptions
  const forms = new Map();  // form name -> { description, element, client, lastFocus }
  const controls = new Map();  // control name -> { description, form, element, ... }
  // list name -> { element, captions, selected, current, anchor, multi, ... }: a list holds its
  // entries as arrays and shows only the rows around what is in view, so that a list of ten
  // thousand persons costs the page no more than one of ten.
  const lists = new Map();
  let topZ = 10;
  const openBoxes = [];     // the boxes on screen, the newest last
  let eventBoxes = null;    // the boxes that wait for the current event's first box to be closed
  let boxSerial = 0;
  let openMenu = null;
  const clock = { interval: null };

  const TimerInterval = 10;  // milliseconds between two ticks, as the core's timer has it
  const MinimumClient = { width: 120, height: 60 };  // a window the user sizes keeps a few rows in view

  // ----- building the windows -----

  function element(tag, attributes = {}, parent = null) {
    const e = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) {
      if (name === "text") e.textContent = value;
      else if (name === "className") e.className = value;
      else e.setAttribute(name, value);
    }
    if (parent) parent.appendChild(e);
    return e;
  }

  function place(e, bounds, size = true) {
    e.style.left = bounds.left + "px";
    e.style.top = bounds.top + "px";
    if (size) {
      e.style.width = bounds.width + "px";
      e.style.height = bounds.height + "px";
    }
  }

  function iconUrl() {
    const link = document.querySelector('link[rel=icon][type="image/png"]');
    return link ? link.href : "";
  }

  function buildForm(form) {
    const win = element("section", { className: "window", "aria-labelledby": form.name + "-caption",
                                      "data-form": form.name }, document.getElementById("desktop"));
    win.hidden = true;
    win.style.left = form.left + "px";
    win.style.top = form.top + "px";
    const bar = element("div", { className: "titlebar" }, win);
    const icon = element("img", { src: iconUrl(), alt: "" }, bar);
    icon.draggable = false;
    element("h2", { id: form.name + "-caption", text: form.caption }, bar);
    const close = element("button", { type: "button", "aria-label": "Zavřít", title: "Zavřít", text: "×",
                                      tabindex: "-1" }, bar);
    close.addEventListener("click", () => closeForm(form.name));
    draggable(win, bar);
    const client = element("div", { className: "client" }, win);
    client.style.width = form.clientWidth + "px";
    client.style.height = form.clientHeight + "px";
    if (form.colour) client.style.background = form.colour;
    if (form.resizable) {
      // The browser's own grip in the corner; the window's control follows the client's size.
      client.style.resize = "both";
      client.style.minWidth = MinimumClient.width + "px";
      client.style.minHeight = MinimumClient.height + "px";
    }
    const entry = { description: form, element: win, client, lastFocus: null };
    forms.set(form.name, entry);

    const byName = new Map(form.controls.map(c => [c.name, c]));
    // A label belongs to the field it names: a click on it puts the focus into the field.
    const fieldOf = new Map(form.controls.filter(c => c.kind === "edit" && c.labelledBy).map(c => [c.labelledBy, c.name]));
    // The elements go in the reading order, which puts each label before what it names and the
    // focusable controls in their tab order; a frame's controls go inside it.
    for (const name of form.readingOrder) {
      const c = byName.get(name);
      const parent = c.parent ? controls.get(c.parent).element : client;
      buildControl(form, c, parent, fieldOf.get(name));
    }
    win.addEventListener("pointerdown", () => raise(form.name), true);
    win.addEventListener("focusin", (event) => {
      raise(form.name);
      if (controls.has(event.target.dataset.control)) entry.lastFocus = event.target;
    });
    win.addEventListener("keydown", (event) => keyInWindow(entry, event));
    if (form.runMenu) {
      win.addEventListener("contextmenu", (event) => {
        event.preventDefault();
        const fromKeyboard = event.button !== 2 && event.clientX === 0 && event.clientY === 0;
        if (fromKeyboard) menuAtFocus(entry); else showMenu(event.clientX, event.clientY);
      });
    }
  }

  function buildControl(form, c, parent, field) {
    let e;
    const entry = { description: c, form: form.name };
    switch (c.kind) {
    case "label":
      e = element(field ? "label" : "div", { className: "label" + (c.autoSize ? " auto" : ""), text: c.text }, parent);
      if (field) e.htmlFor = "c-" + field;
      break;
    case "edit":
      e = element("input", { type: "text", spellcheck: "false", autocomplete: "off" }, parent);
      e.value = c.text;
      break;
    case "button":
      e = element("button", { type: "button", className: "control", text: c.text }, parent);
      if (c.hasHandler) e.addEventListener("click", () => core.handle(form.name, c.name));
      break;
    case "groupbox":
      e = element("fieldset", {}, parent);
      entry.legend = element("legend", { id: "c-" + c.name + "-legend", text: c.text }, e);
      break;
    case "listbox":
      e = element("div", { className: "listbox", role: "listbox", tabindex: "0" }, parent);
      if (c.multiSelect) e.setAttribute("aria-multiselectable", "true");
      e.classList.add("no-current");
      if (c.scrollsSideways) e.classList.add("sideways");
      const list = { name: c.name, form: form.name, element: e, spacer: element("div", { className: "rows" }, e),
                     captions: [], selected: [], current: -1, anchor: -1, caret: 0, shown: new Map(),
                     multi: c.multiSelect, rowHeight: c.rowHeight, handler: c.hasHandler, pending: false,
                     showsNewest: c.showsNewest, toNewest: false,
                     widths: c.scrollsSideways ? [] : null, widest: 0, stale: null };
      lists.set(c.name, list);
      e.addEventListener("scroll", () => render(list), { passive: true });
      // A list that the user sizes, or that comes out of a hidden window, shows the rows of its new size.
      new ResizeObserver(() => render(list)).observe(e);
      listInput(list);
      break;
    case "image": {
      e = element("canvas", { className: "backdrop", role: "img", width: c.bounds.width, height: c.bounds.height },
                  parent);
      const pixels = core.backdropPixels();
      e.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(pixels), c.bounds.width, c.bounds.height), 0, 0);
      break;
    }
    case "statusbar": {
      e = element("div", { className: "statusbar", role: "group" }, parent);
      entry.panels = form.panels.map((p) => {
        const panel = element("div", { className: "panel" + (p.centred ? " centred" : "") }, e);
        panel.style.left = p.left + "px";
        panel.style.width = (p.right - p.left) + "px";
        // A panel with no text of its own is named; the others are read by their text, and heard
        // through the announcer (see announceStatus).
        if (p.accessibleName) {
          panel.setAttribute("role", "img");
          panel.setAttribute("aria-label", p.accessibleName);
        }
        return panel;
      });
      break;
    }
    }
    e.id = "c-" + c.name;
    e.dataset.control = c.name;
    place(e, c.bounds, !c.autoSize);
    if (form.resizable) {
      // The window's one control fills its client area less the margins that it has at design.
      e.style.width = e.style.height = "";
      e.style.right = (form.clientWidth - c.bounds.left - c.bounds.width) + "px";
      e.style.bottom = (form.clientHeight - c.bounds.top - c.bounds.height) + "px";
    }
    if (c.kind !== "listbox" && c.kind !== "image" && c.kind !== "statusbar") {
      e.style.fontSize = c.fontHeight + "px";
      e.style.lineHeight = c.lineHeight + "px";
    } else if (c.kind === "listbox") {
      e.style.lineHeight = c.rowHeight + "px";
    }
    if (c.bold) e.style.fontWeight = "bold";
    if (c.colour) e.style.background = c.colour;
    else if (c.kind === "label" || c.kind === "groupbox") e.style.background = form.colour || "var(--face)";
    if (c.textColour) e.style.color = c.textColour;
    // The name assistive technology reads is the core's, whatever stands on screen beside it.
    if (c.accessibleName && c.kind !== "label" && c.kind !== "groupbox") e.setAttribute("aria-label", c.accessibleName);
    if (!c.enabled) setDisabled(e, true);
    entry.element = e;
    controls.set(c.name, entry);
  }

  function setDisabled(e, disabled) {
    if ("disabled" in e) e.disabled = disabled;
    else e.setAttribute("aria-disabled", String(disabled));
  }

  function draggable(win, bar) {
    bar.addEventListener("pointerdown", (event) => {
      if (event.button !== 0 || event.target.closest("button") || document.body.classList.contains("stacked")) return;
      const startX = event.clientX - win.offsetLeft, startY = event.clientY - win.offsetTop;
      bar.setPointerCapture(event.pointerId);
      const move = (e) => {
        win.style.left = Math.max(0, e.clientX - startX) + "px";
        win.style.top = Math.max(0, e.clientY - startY) + "px";
      };
      const up = () => {
        bar.removeEventListener("pointermove", move);
        bar.removeEventListener("pointerup", up);
      };
      bar.addEventListener("pointermove", move);
      bar.addEventListener("pointerup", up);
    });
  }

  function raise(formName) {
    const entry = forms.get(formName);
    entry.element.style.zIndex = String(++topZ);
    for (const [name, other] of forms) other.element.classList.toggle("active", name === formName);
  }

  // ----- the keyboard within a window -----

  function focusables(entry) {
    return entry.description.focusChain.map(name => controls.get(name).element)
      .filter(e => !e.disabled && e.getAttribute("aria-disabled") !== "true");
  }

  function keyInWindow(entry, event) {
    if (event.key === "Tab" && !event.altKey && !event.ctrlKey) {
      // Tab goes round the window's controls in their order, as in a desktop window.
      const chain = focusables(entry);
      const at = chain.indexOf(document.activeElement);
      if (chain.length === 0) return;
      event.preventDefault();
      const next = at < 0 ? 0 : (at + (event.shiftKey ? chain.length - 1 : 1)) % chain.length;
      chain[next].focus();
      return;
    }
    // The key comes with exactly these modifiers held.
    const only = (...held) => ["altKey", "ctrlKey", "shiftKey", "metaKey"].every(k => event[k] === held.includes(k));
    if (event.key === "F6" && (only() || only("shiftKey"))) {
      event.preventDefault();
      otherWindow(entry, event.shiftKey);
      return;
    }
    // Alt+F4 and Ctrl+F4 are the browser's: Ctrl+Shift+F4 closes a window as its close button
    // does, and Esc too in a window that only hides, where nothing else takes Esc; not in the main
    // window, where a stray Esc would end the program.
    if ((event.key === "F4" && only("ctrlKey", "shiftKey")) ||
        (event.key === "Escape" && only() && entry.description.onClose === "hide")) {
      event.preventDefault();
      closeForm(entry.description.name);
      return;
    }
    if (entry.description.runMenu && (event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey))) {
      event.preventDefault();
      menuAtFocus(entry);
      return;
    }
    if (entry.description.copiesLog && (event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey &&
        event.key.toLowerCase() === "c") {
      event.preventDefault();
      core.copyLog();
    }
  }

  // F6 and Shift+F6 go to the next and the previous shown window, in the windows' fixed order, to
  // the control that last had the focus there.
  function otherWindow(entry, back) {
    const shown = [...forms.values()].filter(f => !f.element.hidden);
    const at = shown.indexOf(entry);
    const next = shown[(at + (back ? shown.length - 1 : 1)) % shown.length];
    if (next !== entry) focusForm(next);
  }

  // ----- the lists -----

  function listInput(list) {
    const e = list.element;
    e.addEventListener("mousedown", (event) => {
      if (event.button !== 0) return;
      e.focus();
      const option = event.target.closest("[role=option]");
      const row = option ? Number(option.dataset.row) : -1;
      if (row < 0) return;  // below the rows: nothing changes
      event.preventDefault();
      if (!list.multi) return choose(list, [row], row);
      if (event.shiftKey) return choose(list, range(list.anchor < 0 ? row : list.anchor, row), row, false);
      if (event.ctrlKey || event.metaKey) {
        const selected = selectedRows(list);
        const at = selected.indexOf(row);
        if (at >= 0) selected.splice(at, 1); else selected.push(row);
        return choose(list, selected, row);
      }
      choose(list, [row], row);
    });
    e.addEventListener("keydown", (event) => {
      const count = list.captions.length;
      const moves = { ArrowDown: 1, ArrowUp: -1, PageDown: pageRows(list), PageUp: -pageRows(list),
                      Home: -count, End: count };
      if (event.key in moves) {
        event.preventDefault();
        if (count === 0) return;
        // A single-select list without a current entry makes the entry at its caret current,
        // whichever of these keys comes first, as the native Windows list box does.
        const from = list.current < 0 ? (moves[event.key] > 0 ? -1 : count) : list.current;
        const row = list.current < 0 && !list.multi ? Math.min(list.caret, count - 1)
                                                    : Math.max(0, Math.min(count - 1, from + moves[event.key]));
        if (!list.multi || !(event.shiftKey || event.ctrlKey)) return choose(list, [row], row);
        if (event.ctrlKey) return setCurrent(list, row);
        return choose(list, range(list.anchor < 0 ? row : list.anchor, row), row, false);
      }
      if (event.key === " " && list.multi && list.current >= 0) {
        event.preventDefault();
        const selected = selectedRows(list);
        const at = selected.indexOf(list.current);
        if (event.ctrlKey && at >= 0) selected.splice(at, 1); else if (at < 0) selected.push(list.current);
        choose(list, selected, list.current);
      } else if (event.key === " ") {
        event.preventDefault();
      }
    });
  }

  function pageRows(list) { return Math.max(1, Math.floor(list.element.clientHeight / list.rowHeight) - 1); }
  function range(a, b) { const r = []; for (let i = Math.min(a, b); i <= Math.max(a, b); ++i) r.push(i); return r; }
  function selectedRows(list) {
    const rows = [];
    list.selected.forEach((selected, i) => { if (selected) rows.push(i); });
    return rows;
  }

  // The user's choice: these rows selected and that one current; the list takes them all at once.
  function choose(list, rows, current, newAnchor = true) {
    setCurrent(list, current);
    if (newAnchor) list.anchor = current;
    const flags = list.captions.map(() => false);
    for (const r of rows) flags[r] = true;
    const before = selectedRows(list).join();
    if (before === rows.slice().sort((a, b) => a - b).join()) return;
    core.userSelection(list.name, flags);
    if (list.handler) core.handle(list.form, list.name);
  }

  // The caret is where the keyboard stands: the current entry, or while there is none, where the
  // last one was (after Remove, the entry that now stands at the removed one's place).
  function setCurrent(list, row) {
    list.current = row >= 0 && row < list.captions.length ? row : -1;
    if (list.current >= 0) list.caret = list.current;
    list.element.classList.toggle("no-current", list.current < 0);  // the focus shows on the list itself
    if (list.current >= 0) scrollIntoList(list, list.current);
    changed(list);
  }

  function scrollIntoList(list, row) {
    const e = list.element, top = row * list.rowHeight, bottom = top + list.rowHeight;
    if (top < e.scrollTop) e.scrollTop = top;
    else if (bottom > e.scrollTop + e.clientHeight) e.scrollTop = bottom - e.clientHeight;
  }

  const Overscan = 50;  // rows shown beyond each end of the view
  const RowPadding = 5;  // a row's padding either side in page.css, and a pixel that rounding may take

  // A list that scrolls sideways measures each caption once, as it comes, in the list's font.
  const measurer = document.createElement("canvas").getContext("2d");
  function measureRows(list, first, last) {
    if (!list.widths) return;
    const style = getComputedStyle(list.element);
    measurer.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    for (let row = first; row <= last; ++row) {
      list.widths[row] = Math.ceil(measurer.measureText(list.captions[row]).width);
      list.widest = Math.max(list.widest, list.widths[row]);
    }
  }
  function findWidest(list) {
    if (list.widths) list.widest = list.widths.reduce((a, b) => Math.max(a, b), 0);
  }

  // A sort's rows, first to last, hold other entries (list.stale, rowsChanged): the captions of
  // those from first to last here are read from the core now, the rest when they come into view.
  function readChanged(list, first, last) {
    const [a, b] = list.stale;
    const from = Math.max(a, first), to = Math.min(b, last);
    if (from > to) return;
    const read = core.captions(list.name, from, to);
    const captions = typeof read === "string" ? read.slice(0, -1).split("\n") : read;
    captions.forEach((caption, i) => { list.captions[from + i] = caption; });
    if (from === a && to === b) list.stale = null;
    else if (from === a) list.stale = [to + 1, b];
    else if (to === b) list.stale = [a, from - 1];
  }

  // Shows the rows in and around the view, each at its place in the whole list's height.
  function render(list) {
    const count = list.captions.length;
    list.spacer.style.height = count * list.rowHeight + "px";
    // Every row as wide as the widest, which the list scrolls sideways to; the rows' padding too.
    if (list.widths) list.spacer.style.minWidth = list.widest ? list.widest + RowPadding + "px" : "";
    // Rows appended to a list that follows the newest bring its last row into view, once it is seen.
    if (list.toNewest && list.element.clientHeight > 0) {
      list.toNewest = false;
      list.element.scrollTop = list.element.scrollHeight - list.element.clientHeight;
    }
    const first = Math.max(0, Math.floor(list.element.scrollTop / list.rowHeight) - Overscan);
    const last = Math.min(count, first + Math.ceil(list.element.clientHeight / list.rowHeight) + 2 * Overscan + 1);
    if (list.stale) readChanged(list, first, last - 1);
    for (const [row, e] of list.shown) {
      if (row < first || row >= last) { e.remove(); list.shown.delete(row); }
    }
    for (let row = first; row < last; ++row) {
      let e = list.shown.get(row);
      if (!e) {
        e = document.createElement("div");
        e.setAttribute("role", "option");
        e.setAttribute("aria-posinset", String(row + 1));
        e.id = list.name + "-row-" + row;
        e.dataset.row = String(row);
        e.style.top = row * list.rowHeight + "px";
        e.style.height = list.rowHeight + "px";
        list.spacer.appendChild(e);
        list.shown.set(row, e);
      }
      if (e.textContent !== list.captions[row]) e.textContent = list.captions[row];
      const selected = String(list.selected[row]);
      if (e.getAttribute("aria-selected") !== selected) e.setAttribute("aria-selected", selected);
      if (e.getAttribute("aria-setsize") !== String(count)) e.setAttribute("aria-setsize", String(count));
      e.classList.toggle("current", row === list.current);
    }
    if (list.current >= 0 && list.shown.has(list.current))
      list.element.setAttribute("aria-activedescendant", list.shown.get(list.current).id);
    else
      list.element.removeAttribute("aria-activedescendant");
  }

  // The core's changes come in bursts: the list shows them once the burst is over.
  function changed(list) {
    if (list.pending) return;
    list.pending = true;
    queueMicrotask(() => {
      list.pending = false;
      if (lists.get(list.name) === list) render(list);
    });
  }

  // ----- the timer -----

  // One tick on each callback of a 10 ms interval. Ticks that fall due while the page is busy are
  // not stored up: the browser holds at most one late callback, and it delivers one tick, so a page
  // kept busy makes a run that much longer and a fast run shows every step.
  function setTimerEnabled(enabled) {
    if (!enabled) {
      if (clock.interval !== null) clearInterval(clock.interval);
      clock.interval = null;
      return;
    }
    if (clock.interval !== null) return;
    clock.interval = setInterval(() => core.tick(), TimerInterval);
  }

  // ----- boxes -----

  function iconSvg(kind) {
    const svg = kind === "error"
      ? '<circle cx="16" cy="16" r="14" fill="#f00" stroke="#800000"/><path d="M10 10l12 12M22 10L10 22" stroke="#fff" stroke-width="3.5"/>'
      : '<circle cx="16" cy="16" r="14" fill="#fff" stroke="#000080" stroke-width="2"/><rect x="14.5" y="13" width="3" height="11" fill="#000080"/><rect x="14.5" y="7.5" width="3" height="3" fill="#000080"/>';
    return '<svg class="icon" viewBox="0 0 32 32" aria-hidden="true">' + svg + "</svg>";
  }

  // A box shows as it comes, over any box already open, and the newest takes the input: the page
  // goes on under a box as the program's event loop turns under it, so a run that ends while an
  // error box is open shows its completion box over it. The boxes that one event asks for come
  // one after the other, as its handler waits for each to be closed before it goes on.
  function showBox(title, kind, text) {
    quietAnnouncer();  // the box is read as it opens, with nothing said over it
    const box = { title, kind, text };
    if (eventBoxes) {
      eventBoxes.push(box);
      return;
    }
    eventBoxes = [];
    const waiting = eventBoxes;
    queueMicrotask(() => { eventBoxes = null; });  // the event is over
    openBox(box, waiting);
  }

  function openBox(box, waiting) {
    const returnFocus = document.activeElement;
    // The first box of all has the plain ids; one over it, ids of its own.
    const id = openBoxes.length ? "-" + ++boxSerial : "";
    const dialog = element("dialog", { className: "box", role: "alertdialog", "aria-modal": "true", tabindex: "-1",
                                       "aria-labelledby": "box-title" + id, "aria-describedby": "box-text" + id },
                           document.body);
    dialog.dataset.icon = box.kind;
    const bar = element("div", { className: "titlebar" }, dialog);
    element("h2", { id: "box-title" + id, text: box.title }, bar);
    const body = element("div", { className: "body" }, dialog);
    body.insertAdjacentHTML("beforeend", iconSvg(box.kind));
    element("p", { id: "box-text" + id, text: box.text }, body);
    const buttons = element("div", { className: "buttons" }, dialog);
    const ok = element("button", { type: "button", className: "control", text: "OK" }, buttons);
    ok.addEventListener("click", () => dialog.close());
    // Enter presses OK wherever the focus is in the box (a click on its text puts it on the box
    // itself, which takes it for that); Esc is the dialog's own.
    dialog.addEventListener("keydown", (event) => {
      if (event.key !== "Enter" || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      dialog.close();
    });
    dialog.addEventListener("close", () => {
      dialog.remove();
      openBoxes.splice(openBoxes.indexOf(dialog), 1);
      if (returnFocus && document.contains(returnFocus)) returnFocus.focus();
      if (waiting.length) openBox(waiting.shift(), waiting);
    });
    openBoxes.push(dialog);
    dialog.showModal();  // Esc closes it, and nothing else of the page takes input meanwhile
    ok.focus();
  }

  // ----- the run's context menu -----

  function menuAtFocus(entry) {
    const focus = entry.element.contains(document.activeElement) ? document.activeElement : entry.client;
    const r = focus.getBoundingClientRect();
    showMenu(r.left + Math.floor(r.width / 2), r.top + Math.floor(r.height / 2));
  }

  function accessKeyOf(caption) {
    const at = caption.indexOf("&");
    return at >= 0 ? caption[at + 1].toLowerCase() : "";
  }

  function showMenu(x, y) {
    closeMenu();
    const returnFocus = document.activeElement;
    const menu = element("div", { className: "menu", role: "menu", "aria-label": "Průběh řešení" }, document.body);
    const items = core.menuItems().map((item) => {
      const e = element("div", { role: "menuitem", tabindex: "-1" }, menu);
      const at = item.caption.indexOf("&");
      e.append(item.caption.slice(0, at));
      element("u", { text: item.caption[at + 1] }, e);
      e.append(item.caption.slice(at + 2));
      if (!item.enabled) e.setAttribute("aria-disabled", "true");
      e.addEventListener("click", () => choose(item));
      return { item, e, key: accessKeyOf(item.caption) };
    });
    const choose = (item) => {
      if (!item.enabled) return;
      closeMenu();
      core.execute(item.command);
    };
    menu.addEventListener("keydown", (event) => {
      const at = items.findIndex(i => i.e === document.activeElement);
      if (event.key === "Escape" || event.key === "Tab") { event.preventDefault(); closeMenu(); return; }
      if (event.key === "ArrowDown" || event.key === "ArrowUp") {
        event.preventDefault();
        const step = event.key === "ArrowDown" ? 1 : items.length - 1;
        items[(Math.max(at, 0) + step) % items.length].e.focus();
        return;
      }
      if (event.key === "Enter" || event.key === " ") {
        event.preventDefault();
        if (at >= 0) choose(items[at].item);
        return;
      }
      const keyed = items.find(i => i.key === event.key.toLowerCase());
      if (keyed) { event.preventDefault(); choose(keyed.item); }
    });
    menu.style.left = Math.max(0, Math.min(x, window.innerWidth - menu.offsetWidth)) + "px";
    menu.style.top = Math.max(0, Math.min(y, window.innerHeight - menu.offsetHeight)) + "px";
    const outside = (event) => { if (!menu.contains(event.target)) closeMenu(); };
    openMenu = { menu, returnFocus, outside };
    document.addEventListener("pointerdown", outside, true);
    items[0].e.focus();
  }

  function closeMenu() {
    if (!openMenu) return;
    const { menu, returnFocus, outside } = openMenu;
    openMenu = null;
    document.removeEventListener("pointerdown", outside, true);
    menu.remove();
    if (returnFocus && document.contains(returnFocus)) returnFocus.focus();
  }

  // ----- the clipboard -----

  function setClipboardText(text) {
    const fallback = () => {
      // Where the page may not write the clipboard itself: the browser's copy of a selected text.
      const area = element("textarea", { "aria-hidden": "true" }, document.body);
      area.value = text;
      area.style.position = "fixed";
      area.style.opacity = "0";
      const focus = document.activeElement;
      area.select();
      try { document.execCommand("copy"); } catch (e) { /* nothing more to try */ }
      area.remove();
      if (focus) focus.focus();
    };
    if (navigator.clipboard && window.isSecureContext) navigator.clipboard.writeText(text).catch(fallback);
    else fallback();
  }

  // ----- closing, ending and starting again -----

  function closeForm(name) {
    const entry = forms.get(name);
    if (entry.description.onClose === "hide") {
      entry.element.hidden = true;
      const main = [...forms.values()].find(f => f.description.onClose === "endProgram");
      if (main && !main.element.hidden) focusForm(main);
      return;
    }
    // The page has no program to end: it shows that the program has ended, with a way back.
    setTimerEnabled(false);
    closeMenu();
    quietAnnouncer();
    core.end();
    keepTask("");  // the ended program's roster is gone, as a new start has none
    for (const f of forms.values()) f.element.remove();
    forms.clear();
    controls.clear();
    lists.clear();
    const ended = document.getElementById("ended");
    ended.hidden = false;
    document.getElementById("restart").focus();
  }

  function focusForm(entry) {
    raise(entry.description.name);
    const target = entry.lastFocus && document.contains(entry.lastFocus) && !entry.lastFocus.disabled
      ? entry.lastFocus : controls.get(entry.description.startFocus).element;
    target.focus();
  }

  function showInFront(name) {
    const entry = forms.get(name);
    const win = entry.element;
    win.hidden = false;
    // A window beyond the screen's right edge comes back onto it, as a desktop keeps it there.
    if (!document.body.classList.contains("stacked") && win.offsetLeft + win.offsetWidth > window.innerWidth)
      win.style.left = Math.max(0, window.innerWidth - win.offsetWidth) + "px";
    fitToScreen(entry);
    focusForm(entry);
  }

  function begin() {
    document.getElementById("ended").hidden = true;
    for (const form of model.forms) buildForm(form);
    core.start();
    const main = [...forms.values()].find(f => f.description.onClose === "endProgram");
    main.element.hidden = false;
    for (const entry of forms.values()) fitToScreen(entry);
    focusForm(main);
    core.openTask(location.hash);
    performance.mark("zur-first-window");
  }

  function layoutForScreen() {
    // The design's places need the whole width of its fixed windows side by side; a window that
    // the user sizes is brought onto the screen when it is shown.
    let width = 0;
    for (const form of model.forms)
      if (!form.resizable) width = Math.max(width, form.left + form.clientWidth + 16);
    document.body.classList.toggle("stacked", window.innerWidth < width);
    for (const entry of forms.values()) fitToScreen(entry);
  }

  // Stacked on a screen narrower than a window, the window is scaled down to the screen's width,
  // so that nothing scrolls sideways and all of it is seen; elsewhere it keeps one design pixel to
  // one CSS pixel. The scale is the window's zoom, so that its place in the page shrinks with it
  // and its content keeps its design coordinates; two fingers still zoom the page.
  function fitToScreen(entry) {
    const win = entry.element;
    let scale = 1;
    if (document.body.classList.contains("stacked")) {
      const style = getComputedStyle(win);
      // Its outer width at design (or as the user has sized it), margins included, even while hidden.
      const outer = ["marginLeft", "marginRight", "borderLeftWidth", "borderRightWidth", "paddingLeft", "paddingRight"]
        .reduce((sum, side) => sum + parseFloat(style[side]), parseFloat(entry.client.style.width));
      scale = Math.min(1, document.documentElement.clientWidth / outer);
    }
    win.style.zoom = scale < 1 ? String(scale) : "";
    win.classList.toggle("scaled", scale < 1);
  }

  function load(factory) {
    if (typeof factory !== "function") return couldNotLoad();
    factory().then((module) => {
      core = module;
      model = core.descriptions();
      document.documentElement.style.setProperty("--fonts",
        model.faces.map(f => JSON.stringify(f)).join(", ") + ", sans-serif");
      document.getElementById("loading").remove();
      document.getElementById("restart").addEventListener("click", begin);
      layoutForScreen();
      window.addEventListener("resize", layoutForScreen);
      begin();
      document.body.dataset.ready = "true";
      keepForOffline();
    }, couldNotLoad);
  }

  // The module did not come: the page says so instead of loading for ever. Opened from disk, where
  // a browser fetches no module, it points to the one-file page beside it, which needs none.
  function couldNotLoad() {
    document.getElementById("loading").hidden = true;
    const notice = document.getElementById("failed");
    const fromDisk = location.protocol === "file:";
    for (const p of notice.querySelectorAll(".from-disk")) p.hidden = !fromDisk;
    for (const p of notice.querySelectorAll(".from-server")) p.hidden = fromDisk;
    notice.hidden = false;
  }

  // ----- offline -----

  // The served page keeps its files by its service worker (sw.js), so that after one visit it opens
  // with no network; a page from disk registers none (and the one-file page needs none). Without a
  // worker the page works online as before.
  function keepForOffline() {
    if ("serviceWorker" in navigator && /^https?:$/.test(location.protocol))
      navigator.serviceWorker.register("sw.js").catch(() => {});
  }

  // ----- the task in the address -----

  // The roster stands in the address as #osoby=NAME:TIME,... (the core writes and reads it), so
  // that a reload, a bookmark or a link sent to someone brings the same task back. A change takes
  // the place of the address before it: it makes no new entry in the browser's history. The
  // address is written once the event that changed the roster is over, so that a script adding
  // ten thousand persons writes it once, not ten thousand times.
  let taskPending = false;
  function taskChanged() {
    if (taskPending) return;
    taskPending = true;
    queueMicrotask(() => {
      taskPending = false;
      if (forms.size) keepTask(core.taskFragment());  // unless the program has ended meanwhile
    });
  }

  function keepTask(fragment) {
    if (fragment === location.hash) return;
    try {
      history.replaceState(history.state, "", fragment || location.pathname + location.search);
    } catch (e) {
      // A roster longer than the browser takes in an address: the address keeps the last that fitted.
    }
  }

  // ----- what the status bars say, for a screen reader -----

  // The panels show each text at once; a screen reader hears them through the one live region of
  // the page, #announcer, at most once a second and then with the latest texts. A fast run changes
  // them on every tick and a normal run twice a second, faster than anyone listens. The panels are
  // no live regions of their own, since a screen reader follows a region as it first finds it and
  // would not reliably be quietened and woken again during a run.
  const AnnouncePeriod = 1000;  // milliseconds
  const announcer = { text: "", at: -Infinity, timer: null };

  function announceStatus(bar) {
    if (bar.element.closest("[hidden]")) return;  // a hidden window says nothing
    announcer.text = bar.panels.filter(p => !p.hasAttribute("aria-label") && p.textContent)
      .map(p => p.textContent).join(", ");
    if (announcer.timer === null)
      announcer.timer = setTimeout(announce, Math.max(0, announcer.at + AnnouncePeriod - performance.now()));
  }

  function announce() {
    announcer.timer = null;
    announcer.at = performance.now();
    const region = document.getElementById("announcer");
    if (region.textContent !== announcer.text) region.textContent = announcer.text;
  }

  function quietAnnouncer() {
    clearTimeout(announcer.timer);
    announcer.timer = null;
  }

  // ----- help -----

  function openHelp() {
    const help = document.getElementById("help");
    if (help.open) return;
    closeMenu();
    const returnFocus = document.activeElement;
    help.addEventListener("close", () => {
      if (returnFocus && document.contains(returnFocus)) returnFocus.focus();
    }, { once: true });
    help.showModal();  // Esc closes it
    help.querySelector(".help-text").focus();  // read from its start
  }

  document.getElementById("help-open").addEventListener("click", openHelp);
  document.getElementById("help-close").addEventListener("click", () => document.getElementById("help").close());
  document.addEventListener("keydown", (event) => {
    if (event.key === "F1" && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();  // the browser's own help
      openHelp();
    }
  });

  // ----- the port, as the core calls it -----

  function text(name) {
    const c = controls.get(name);
    if (c.description.kind === "edit") return c.element.value;
    if (c.description.kind === "groupbox") return c.legend.textContent;
    return c.element.textContent;
  }

  function setText(name, value) {
    const c = controls.get(name);
    if (c.description.kind === "edit") c.element.value = value;
    else if (c.description.kind === "groupbox") c.legend.textContent = value;
    else c.element.textContent = value;
  }

  function setEnabled(name, enabled) {
    const e = controls.get(name).element;
    // A disabled control hands the focus on to the next one in its window, as Tab would.
    if (!enabled && document.activeElement === e) {
      const entry = forms.get(controls.get(name).form);
      const chain = focusables(entry);
      const at = chain.indexOf(e);
      setDisabled(e, true);
      const rest = chain.filter(x => x !== e);
      if (rest.length) rest[at % rest.length].focus();
      return;
    }
    setDisabled(e, !enabled);
  }

  function list(name) { return lists.get(name); }

  return {
    load,
    // the window port
    setText, text, setEnabled,
    setLeft(name, left) { controls.get(name).element.style.left = left + "px"; },
    setPanelText(name, panel, value) {
      controls.get(name).panels[panel].textContent = value;
      announceStatus(controls.get(name));
    },
    setPanelRaised(name, panel, raised) { controls.get(name).panels[panel].classList.toggle("raised", raised); },
    setTimerEnabled, showBox, setClipboardText, showInFront, taskChanged,
    // the lists' views
    appendRows(name, captions) {
      const l = list(name);
      for (const caption of captions) {
        l.captions.push(caption);
        l.selected.push(false);
      }
      measureRows(l, l.captions.length - captions.length, l.captions.length - 1);
      if (l.showsNewest) l.toNewest = true;
      changed(l);
    },
    appendLines(name, text) { this.appendRows(name, text.slice(0, -1).split("\n")); },
    deleteRow(name, index) {
      const l = list(name);
      l.captions.splice(index, 1);
      l.selected.splice(index, 1);
      if (l.stale) {  // the rows still to read behind the removed one move up with it
        let [a, b] = l.stale;
        if (index < a) --a;
        if (index <= b) --b;
        l.stale = a <= b ? [a, b] : null;
      }
      if (l.widths && l.widths.splice(index, 1)[0] === l.widest) findWidest(l);
      for (const e of l.shown.values()) e.remove();
      l.shown.clear();
      if (l.current === index) l.current = -1;
      else if (l.current > index) --l.current;
      if (l.anchor >= l.captions.length) l.anchor = -1;
      // The caret stays at the removed entry's place, the last row when the last went.
      if (l.caret > index || l.caret >= l.captions.length) l.caret = Math.max(0, l.caret - 1);
      setCurrent(l, l.current);
    },
    clearRows(name) {
      const l = list(name);
      l.captions = [];
      l.selected = [];
      l.stale = null;
      if (l.widths) l.widths = [];
      l.widest = 0;
      for (const e of l.shown.values()) e.remove();
      l.shown.clear();
      l.anchor = -1;
      l.caret = 0;
      setCurrent(l, -1);
    },
    setRow(name, index, caption, selected) {
      const l = list(name);
      l.captions[index] = caption;
      l.selected[index] = selected;
      measureRows(l, index, index);
      findWidest(l);
      changed(l);
    },
    // A sort put other entries into the rows first to last: the page reads the captions of those
    // that it shows as it renders them, so that a sort of ten thousand rows costs the rows in
    // view. A list that scrolls sideways reads them all at once, to measure them.
    rowsChanged(name, first, last) {
      const l = list(name);
      l.stale = l.stale ? [Math.min(l.stale[0], first), Math.max(l.stale[1], last)] : [first, last];
      if (l.widths) {
        readChanged(l, first, last);
        measureRows(l, first, last);
        findWidest(l);
      }
      changed(l);
    },
    setSelected(name, index, selected) {
      const l = list(name);
      l.selected[index] = selected;
      // The program's own choice (the planned pair) comes into view.
      if (selected) {
        if (!l.multi) setCurrent(l, index); else scrollIntoList(l, index);
      } else if (!l.multi && l.current === index) {
        setCurrent(l, -1);
      }
      changed(l);
    },
    setSelectedFrom(name, first, flags) {
      const l = list(name);
      flags.forEach((selected, i) => { l.selected[first + i] = selected; });
      // The planned pair comes into view, the first of it when not both fit.
      const chosen = flags.flatMap((selected, i) => selected ? [first + i] : []);
      if (chosen.length) {
        scrollIntoList(l, chosen[chosen.length - 1]);
        scrollIntoList(l, chosen[0]);
      }
      changed(l);
    },
  };
})();
