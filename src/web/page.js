// The page's side of the program in a browser: it builds both windows from the core's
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
  const boxes = [];         // boxes waiting while one is open
  let openBox = null;
  let openMenu = null;
  const clock = { interval: null, start: 0, delivered: 0 };

  const TimerInterval = 10;  // milliseconds between two ticks, as the core's timer has it
  // With "?figures" in its address the page notes how long each tick and each button's handler
  // take and when a box came, for the benchmarks; otherwise it notes nothing.
  const figures = new URLSearchParams(location.search).has("figures") ? { ticks: [], handlers: {}, boxes: [] } : null;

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
      if (c.hasHandler) e.addEventListener("click", () => {
        const start = performance.now();
        core.handle(form.name, c.name);
        if (figures) figures.handlers[c.name] = { start, milliseconds: performance.now() - start };
      });
      break;
    case "groupbox":
      e = element("fieldset", {}, parent);
      entry.legend = element("legend", { id: "c-" + c.name + "-legend", text: c.text }, e);
      break;
    case "listbox":
      e = element("div", { className: "listbox", role: "listbox", tabindex: "0" }, parent);
      if (c.multiSelect) e.setAttribute("aria-multiselectable", "true");
      e.classList.add("no-current");
      const list = { name: c.name, form: form.name, element: e, spacer: element("div", { className: "rows" }, e),
                     captions: [], selected: [], current: -1, anchor: -1, shown: new Map(),
                     multi: c.multiSelect, rowHeight: c.rowHeight, handler: c.hasHandler, pending: false };
      lists.set(c.name, list);
      e.addEventListener("scroll", () => render(list), { passive: true });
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
        // A panel with no text of its own is named; the others are live regions read by their text.
        if (p.accessibleName) {
          panel.setAttribute("role", "img");
          panel.setAttribute("aria-label", p.accessibleName);
        } else {
          panel.setAttribute("role", "status");
        }
        return panel;
      });
      break;
    }
    }
    e.id = "c-" + c.name;
    e.dataset.control = c.name;
    place(e, c.bounds, !c.autoSize);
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
    if (entry.description.runMenu && (event.key === "ContextMenu" || (event.key === "F10" && event.shiftKey))) {
      event.preventDefault();
      menuAtFocus(entry);
    }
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
        const from = list.current < 0 ? (moves[event.key] > 0 ? -1 : count) : list.current;
        const row = Math.max(0, Math.min(count - 1, from + moves[event.key]));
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

  function setCurrent(list, row) {
    list.current = row >= 0 && row < list.captions.length ? row : -1;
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

  // Shows the rows in and around the view, each at its place in the whole list's height.
  function render(list) {
    const count = list.captions.length;
    list.spacer.style.height = count * list.rowHeight + "px";
    const first = Math.max(0, Math.floor(list.element.scrollTop / list.rowHeight) - Overscan);
    const last = Math.min(count, first + Math.ceil(list.element.clientHeight / list.rowHeight) + 2 * Overscan + 1);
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

  // Ticks of 10 ms by the page's clock: a late callback delivers the ticks that were due meanwhile,
  // so that a normal run takes its time whatever the browser's timer does.
  function setTimerEnabled(enabled) {
    if (!enabled) {
      if (clock.interval !== null) clearInterval(clock.interval);
      clock.interval = null;
      return;
    }
    if (clock.interval !== null) return;
    clock.start = performance.now();
    clock.delivered = 0;
    clock.interval = setInterval(() => {
      const due = Math.floor((performance.now() - clock.start) / TimerInterval);
      for (let n = 0; clock.interval !== null && clock.delivered < due && n < 100; ++n) {
        ++clock.delivered;
        if (!figures) core.tick();
        else {
          const start = performance.now();
          core.tick();
          figures.ticks.push(performance.now() - start);
        }
      }
      if (clock.delivered < due) clock.delivered = due;  // a tab in the background catches up no further
    }, TimerInterval);
  }

  // ----- boxes -----

  function iconSvg(kind) {
    const svg = kind === "error"
      ? '<circle cx="16" cy="16" r="14" fill="#f00" stroke="#800000"/><path d="M10 10l12 12M22 10L10 22" stroke="#fff" stroke-width="3.5"/>'
      : '<circle cx="16" cy="16" r="14" fill="#fff" stroke="#000080" stroke-width="2"/><rect x="14.5" y="13" width="3" height="11" fill="#000080"/><rect x="14.5" y="7.5" width="3" height="3" fill="#000080"/>';
    return '<svg class="icon" viewBox="0 0 32 32" aria-hidden="true">' + svg + "</svg>";
  }

  function showBox(title, kind, text) {
    if (figures) figures.boxes.push(performance.now());
    boxes.push({ title, kind, text });
    if (!openBox) nextBox();
  }

  function nextBox() {
    const box = boxes.shift();
    if (!box) return;
    const returnFocus = document.activeElement;
    const dialog = element("dialog", { className: "box", role: "alertdialog", "aria-modal": "true",
                                       "aria-labelledby": "box-title", "aria-describedby": "box-text" }, document.body);
    dialog.dataset.icon = box.kind;
    const bar = element("div", { className: "titlebar" }, dialog);
    element("h2", { id: "box-title", text: box.title }, bar);
    const body = element("div", { className: "body" }, dialog);
    body.insertAdjacentHTML("beforeend", iconSvg(box.kind));
    element("p", { id: "box-text", text: box.text }, body);
    const buttons = element("div", { className: "buttons" }, dialog);
    const ok = element("button", { type: "button", className: "control", text: "OK" }, buttons);
    ok.addEventListener("click", () => dialog.close());
    dialog.addEventListener("close", () => {
      dialog.remove();
      openBox = null;
      if (returnFocus && document.contains(returnFocus)) returnFocus.focus();
      nextBox();
    });
    openBox = dialog;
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
    const items = JSON.parse(core.menuItems()).map((item) => {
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
    menu.style.left = Math.max(0, Math.min(x, window.innerWidth - 160)) + "px";
    menu.style.top = Math.max(0, Math.min(y, window.innerHeight - 100)) + "px";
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
    core.end();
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
    entry.element.hidden = false;
    focusForm(entry);
  }

  function begin() {
    document.getElementById("ended").hidden = true;
    for (const form of model.forms) buildForm(form);
    core.start();
    const main = [...forms.values()].find(f => f.description.onClose === "endProgram");
    main.element.hidden = false;
    focusForm(main);
    performance.mark("zur-first-window");
  }

  function layoutForScreen() {
    // The design's places need the whole width of both windows side by side.
    let width = 0;
    for (const form of model.forms) width = Math.max(width, form.left + form.clientWidth + 16);
    document.body.classList.toggle("stacked", window.innerWidth < width);
  }

  function load(factory) {
    factory().then((module) => {
      core = module;
      model = JSON.parse(core.descriptions());
      document.documentElement.style.setProperty("--fonts",
        model.faces.map(f => JSON.stringify(f)).join(", ") + ", sans-serif");
      document.getElementById("loading").remove();
      document.getElementById("restart").addEventListener("click", begin);
      layoutForScreen();
      window.addEventListener("resize", layoutForScreen);
      begin();
      document.body.dataset.ready = "true";
    });
  }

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
    figures,
    // the window port
    setText, text, setEnabled,
    setLeft(name, left) { controls.get(name).element.style.left = left + "px"; },
    setPanelText(name, panel, value) { controls.get(name).panels[panel].textContent = value; },
    setPanelRaised(name, panel, raised) { controls.get(name).panels[panel].classList.toggle("raised", raised); },
    setTimerEnabled, showBox, setClipboardText, showInFront,
    // the lists' views
    appendRows(name, captions) {
      const l = list(name);
      for (const caption of captions) {
        l.captions.push(caption);
        l.selected.push(false);
      }
      changed(l);
    },
    deleteRow(name, index) {
      const l = list(name);
      l.captions.splice(index, 1);
      l.selected.splice(index, 1);
      for (const e of l.shown.values()) e.remove();
      l.shown.clear();
      if (l.current === index) l.current = -1;
      else if (l.current > index) --l.current;
      if (l.anchor >= l.captions.length) l.anchor = -1;
      setCurrent(l, l.current);
    },
    clearRows(name) {
      const l = list(name);
      l.captions = [];
      l.selected = [];
      for (const e of l.shown.values()) e.remove();
      l.shown.clear();
      l.anchor = -1;
      setCurrent(l, -1);
    },
    setRow(name, index, caption, selected) {
      const l = list(name);
      l.captions[index] = caption;
      l.selected[index] = selected;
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
