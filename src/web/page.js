// The page's side of the program in a browser: the builder of the windows from the core's
// descriptions, the listeners that pass on what the user does, and a small library of DOM
// functions, one for each command of the core's ports, each under its C++ side. How the windows
// behave is the core's (its controller, through WebProgram.cpp); the page does what it is told.
"use strict";

var zurPage = (() => {  // a property of the page's global object, where the module finds it
  let core = null;       // the module's exported calls
  let model = null;      // the descriptions
  // By the window's identifier: { description, element, client, barEntry (while minimised) }.
  const forms = [];
  // By the control's identifier: { description, element, legend, panels }.
  const controls = [];
  // By the list's identifier: a list holds its rows as arrays and shows only those around what is
  // in view, so that a list of ten thousand persons costs the page no more than one of ten.
  const lists = [];
  const idOf = new Map();  // element -> its control's identifier
  let topZ = 10;
  const openBoxes = [];    // the boxes on screen, the newest last
  let boxSerial = 0;
  let openMenu = null;
  let timer = null;
  let ending = false;


  // ----- the builder -----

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

  function icon(parent) {
    const e = element("img", { src: iconUrl(), alt: "" }, parent);
    e.draggable = false;
  }

  // A title bar's button: the mouse's alone, as on a desktop, and it leaves the focus where it is.
  function titleButton(bar, className, label, text, pressed) {
    const e = element("button", { type: "button", className, "aria-label": label, title: label, text, tabindex: "-1" }, bar);
    e.addEventListener("mousedown", (event) => event.preventDefault());
    e.addEventListener("click", pressed);
  }

  function buildForm(form) {
    const win = element("section", { className: "window", "aria-labelledby": form.name + "-caption",
                                      "data-form": form.name }, document.getElementById("desktop"));
    win.hidden = true;
    win.style.left = form.left + "px";
    win.style.top = form.top + "px";
    const bar = element("div", { className: "titlebar" }, win);
    icon(bar);
    element("h2", { id: form.name + "-caption", text: form.caption }, bar);
    titleButton(bar, "minimise", model.texts.minimise, "", () => core.minimised(form.id));
    titleButton(bar, "close", model.texts.close, "×", () => core.closeAsked(form.id));
    draggable(win, bar);
    const client = element("div", { className: "client" }, win);
    client.style.width = form.clientWidth + "px";
    client.style.height = form.clientHeight + "px";
    if (form.colour) client.style.background = form.colour;
    const entry = { description: form, element: win, client, barEntry: null };
    forms[form.id] = entry;

    const byName = new Map(form.controls.map(c => [c.name, c]));
    // The elements go in the reading order, which puts each label before what it names and the
    // focusable controls in their tab order; a frame's controls go inside it.
    for (const name of form.readingOrder) {
      const c = byName.get(name);
      const parent = c.parent ? controls[byName.get(c.parent).id].element : client;
      buildControl(form, c, parent);
    }
    // Whatever the reading order, the controls stack as the window's toolkit stacks them: those
    // drawn on the window itself (the picture, the labels) under every control of its own, each
    // kind in the order of creation. So a label grown wide runs under a list.
    form.controls.forEach((c, order) => {
      const drawnOnWindow = c.kind === "image" || c.kind === "label";
      controls[c.id].element.style.zIndex = String((drawnOnWindow ? 0 : form.controls.length) + order + 1);
    });
    listen(entry);
  }

  function buildControl(form, c, parent) {
    let e;
    const entry = { description: c };
    switch (c.kind) {
    case "label":
      e = element("div", { className: "label" + (c.autoSize ? " auto" : ""), text: c.text }, parent);
      e.addEventListener("click", () => core.labelClicked(c.id));
      break;
    case "edit":
      e = element("input", { type: "text", spellcheck: "false", autocomplete: "off" }, parent);
      e.value = c.text;
      break;
    case "button":
      e = element("button", { type: "button", className: "control", text: c.text }, parent);
      e.addEventListener("click", () => core.buttonPressed(c.id));
      break;
    case "groupbox":
      e = element("fieldset", {}, parent);
      entry.legend = element("legend", { id: "c-" + c.name + "-legend", text: c.text }, e);
      break;
    case "listbox":
      e = element("div", { className: "listbox no-current", role: "listbox", tabindex: "0" }, parent);
      if (c.multiSelect) e.setAttribute("aria-multiselectable", "true");
      if (c.scrollsSideways) e.classList.add("sideways");
      buildList(c, e);
      break;
    case "image": {
      e = element("canvas", { className: "backdrop", role: "img", width: c.bounds.width, height: c.bounds.height },
                  parent);
      const pixels = core.backdropPixels();
      e.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(pixels), c.bounds.width, c.bounds.height), 0, 0);
      break;
    }
    case "paintbox":
      e = element("div", { className: "paintbox", role: "img", tabindex: "0" }, parent);
      buildPicture(c, e, parent);
      break;
    case "statusbar": {
      e = element("div", { className: "statusbar", role: "group" }, parent);
      entry.panels = form.panels.map((p) => {
        const panel = element("div", { className: "panel" + (p.centred ? " centred" : "") }, e);
        panel.style.left = p.left + "px";
        panel.style.width = (p.right - p.left) + "px";
        // A panel with no text of its own is named; the others are read by their text, and heard
        // through the announcer (see announce).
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
    entry.element = e;
    controls[c.id] = entry;
    idOf.set(e, c.id);
    if (!c.enabled) setEnabled(c.id, false);
  }

  function buildList(c, e) {
    const style = getComputedStyle(e);
    const list = { id: c.id, name: c.name, element: e, spacer: element("div", { className: "rows" }, e),
                   captions: [], selected: [], current: -1, shown: new Map(), rowHeight: c.rowHeight,
                   pending: false, topRow: null, widths: c.scrollsSideways ? [] : null, widest: 0, unmeasured: Infinity, stale: null,
                   viewTop: 0, viewHeight: 0, scrolling: false, designHeight: c.bounds.height, height: -1, shownWidest: -1, active: "",
                   font: `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}` };
    lists[c.id] = list;
    e.addEventListener("scroll", () => {
      noteView(list);
      if (!list.scrolling) reportView(list);  // once a scroll of the core's is where it goes
      render(list);
    }, { passive: true });
    // A list that the user sizes, or that comes out of a hidden window, shows the rows of its new
    // size; its horizontal scroll bar, as it comes or goes, sizes it too.
    new ResizeObserver(() => { noteView(list); render(list); reportView(list); }).observe(e);
    e.addEventListener("mousedown", (event) => {
      if (event.button !== 0) return;
      event.preventDefault();  // the core gives the list the focus
      const option = event.target.closest("[role=option]");
      core.rowClicked(c.id, option ? Number(option.dataset.row) : -1, event.shiftKey, event.ctrlKey, event.altKey);
    });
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

  // ----- the listeners: what the user does, passed on -----

  function listen(entry) {
    const form = entry.description, win = entry.element, client = entry.client;
    // A click into a window asks for it in front and active, which the core makes it (setWindow).
    win.addEventListener("pointerdown", () => core.activated(form.id), true);
    // A part of the window that takes no focus (its title bar, the backdrop, a label, a frame's
    // caption, the status bar) leaves the focus with the control that has it, as a desktop window
    // does; the browser would give it to the page.
    win.addEventListener("mousedown", (event) => {
      if (event.target.closest("input:not(:disabled), button:not(:disabled), [tabindex='0']") || onGrip(event)) return;
      event.preventDefault();
    });
    win.addEventListener("focusin", (event) => {
      if (idOf.has(event.target)) core.focusChanged(idOf.get(event.target));
    });
    // A key that the core takes is not the browser's as well. The system's keys (with the Windows
    // or Command key) and those of an input method are not the program's.
    win.addEventListener("keydown", (event) => {
      if (event.metaKey || event.isComposing) return;
      if (core.keyDown(form.id, event.key, event.shiftKey, event.ctrlKey, event.altKey)) event.preventDefault();
    });
    if (form.runMenu) {
      client.addEventListener("contextmenu", (event) => {
        event.preventDefault();
        if (performance.now() - touchMenuAt < LongTouch) return;  // the long touch has opened it
        const at = clientPoint(entry, event.clientX, event.clientY);
        core.contextMenuAt(form.id, at.x, at.y);
      });
      longTouch(entry);
    }
    if (form.resizable) {
      // The browser's own grip in the corner; a hidden window has no size to tell.
      client.style.resize = "both";
      client.style.minWidth = form.minClientWidth + "px";
      client.style.minHeight = form.minClientHeight + "px";
      new ResizeObserver(() => {
        if (!win.hidden) core.resized(form.id, client.clientWidth, client.clientHeight);
      }).observe(client);
    }
  }

  // The browser's grip in the corner of a window that the user sizes, which a press there drags.
  const GripSize = 16;  // CSS pixels, at least what chromium draws
  function onGrip(event) {
    const client = event.target;
    if (!client.classList.contains("client") || client.style.resize !== "both") return false;
    const r = client.getBoundingClientRect();
    return event.clientX > r.right - GripSize && event.clientY > r.bottom - GripSize;
  }

  // A finger held still on the window opens the run's menu there, as a right click does; the
  // click that its lifting would make goes nowhere.
  const LongTouch = 500;    // milliseconds
  const TouchSlop = 10;     // CSS pixels a finger may wander meanwhile
  let touchMenuAt = -Infinity;
  let swallowClickUntil = -Infinity;
  document.addEventListener("click", (click) => {
    if (performance.now() > swallowClickUntil) return;
    swallowClickUntil = -Infinity;
    click.preventDefault();
    click.stopPropagation();
  }, true);
  function longTouch(entry) {
    const client = entry.client;
    let held = null, opened = false;
    const release = () => {
      if (held) clearTimeout(held.timer);
      held = null;
      if (opened) swallowClickUntil = performance.now() + LongTouch;  // the click of the lifted finger
      opened = false;
    };
    client.addEventListener("pointerdown", (event) => {
      if (event.pointerType !== "touch" || !event.isPrimary) return;
      release();
      const x = event.clientX, y = event.clientY;
      held = { x, y, timer: setTimeout(() => {
        held = null;
        opened = true;
        touchMenuAt = performance.now();
        const at = clientPoint(entry, x, y);
        core.contextMenuAt(entry.description.id, at.x, at.y);
      }, LongTouch) };
    });
    client.addEventListener("pointermove", (event) => {
      if (held && Math.hypot(event.clientX - held.x, event.clientY - held.y) > TouchSlop) release();
    });
    for (const type of ["pointerup", "pointercancel"]) client.addEventListener(type, release);
  }

  // The window comes in front of the others, and shows as the active one.
  function raise(entry) {
    if (entry.element.style.zIndex !== String(topZ)) entry.element.style.zIndex = String(++topZ);
    for (const other of forms) other.element.classList.toggle("active", other === entry);
  }

  // The window's scale on a narrow screen (fitToScreen), and a point of its client area in pixels
  // of the design for one on the screen, and back.
  function zoomOf(entry) { return Number(entry.client.style.zoom || 1); }
  // A client that pans on a narrow screen counts from its own left edge, wherever it is panned to.
  function clientPoint(entry, x, y) {
    const c = entry.client, r = c.getBoundingClientRect(), scale = zoomOf(entry);
    return { x: Math.round((x - r.left) / scale + c.scrollLeft), y: Math.round((y - r.top) / scale + c.scrollTop) };
  }
  function screenPoint(entry, x, y) {
    const c = entry.client, r = c.getBoundingClientRect(), scale = zoomOf(entry);
    return { x: r.left + (x - c.scrollLeft) * scale, y: r.top + (y - c.scrollTop) * scale };
  }

  // ----- the lists: their rows in view -----

  const Overscan = 3;  // rows shown beyond each end of the view, for a smooth scroll
  const RowPadding = 5;  // a row's padding either side in page.css, and a pixel that rounding may take

  // A list that scrolls sideways measures each caption once, in the list's font (read once, as the
  // list is built: a tick reads no style): as it comes, or, in a hidden window, from its first
  // unmeasured row on once it is shown (list.unmeasured), so that a hidden log costs no measuring.
  const measurer = document.createElement("canvas").getContext("2d");
  function measureRows(list, first, last) {
    if (!list.widths) return;
    measurer.font = list.font;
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
    const read = core.captions(list.id, from, to);
    const captions = typeof read === "string" ? read.slice(0, -1).split("\n") : read;
    captions.forEach((caption, i) => { list.captions[from + i] = caption; });
    if (from === a && to === b) list.stale = null;
    else if (from === a) list.stale = [to + 1, b];
    else if (to === b) list.stale = [a, from - 1];
  }

  // The list's view as the browser last laid it out: its scroll position and height, noted when
  // the user scrolls and when the list's size changes, so that showing the core's changes reads no
  // layout. A hidden list has no height, and shows its rows once it has one.
  function noteView(list) {
    if (!list.scrolling) list.viewTop = list.element.scrollTop;  // unless a scroll is on its way
    list.viewHeight = list.element.clientHeight;
  }

  // TController::Scrolled(ControlId list, int topRow, int rowsInView): the first row shown whole,
  // and the rows shown whole, of a list that is seen.
  function reportView(list) {
    if (core && list.viewHeight > 0)
      core.scrolled(list.id, Math.ceil(list.viewTop / list.rowHeight - 0.01), Math.floor(list.viewHeight / list.rowHeight));
  }

  // Scrolls so that the row is the first in view. The rows are shown at once where the list will
  // stand; the list itself scrolls before the next frame, where the browser lays out the page
  // anyway, since a scroll now would have it laid out within the tick.
  function scrollToRow(list, row) {
    const to = Math.max(0, Math.min(row * list.rowHeight, list.captions.length * list.rowHeight - list.viewHeight));
    if (to === list.viewTop) return;
    list.viewTop = to;
    if (list.scrolling) return;
    list.scrolling = true;
    requestAnimationFrame(() => {
      list.scrolling = false;
      list.element.scrollTop = list.viewTop;
    });
  }

  // A row's element, its place and number in the list.
  function placeRow(list, option, row) {
    option.id = list.name + "-row-" + row;
    option.dataset.row = String(row);
    option.setAttribute("aria-posinset", String(row + 1));
    option.style.top = row * list.rowHeight + "px";
  }

  // Shows the rows in and around the view, each at its place in the whole list's height. What a
  // row shows is kept beside its element, so that only what changed is written, and nothing read.
  function render(list) {
    const count = list.captions.length;
    if (list.height !== count * list.rowHeight) {
      list.height = count * list.rowHeight;
      list.spacer.style.height = list.height + "px";
    }
    if (list.unmeasured < count && list.viewHeight > 0) {
      measureRows(list, list.unmeasured, count - 1);
      list.unmeasured = Infinity;
    }
    // Every row as wide as the widest, which the list scrolls sideways to; the rows' padding too.
    if (list.widths && list.shownWidest !== list.widest) {
      list.shownWidest = list.widest;
      list.spacer.style.minWidth = list.widest ? list.widest + RowPadding + "px" : "";
    }
    // The row that the core puts at the top, once the list is seen.
    if (list.topRow !== null && list.viewHeight > 0) {
      scrollToRow(list, list.topRow);
      list.topRow = null;
    }
    const first = Math.max(0, Math.floor(list.viewTop / list.rowHeight) - Overscan);
    // A hidden list shows the rows that its designed height would, ready for when it is shown.
    const height = list.viewHeight || list.designHeight;
    const last = Math.min(count, Math.floor(list.viewTop / list.rowHeight) + Math.ceil(height / list.rowHeight) + Overscan + 1);
    if (list.stale) readChanged(list, first, last - 1);
    for (const [row, option] of list.shown) {
      if (row < first || row >= last) { option.remove(); list.shown.delete(row); }
    }
    for (let row = first; row < last; ++row) {
      let option = list.shown.get(row);
      if (!option) {
        option = document.createElement("div");
        option.setAttribute("role", "option");
        option.style.height = list.rowHeight + "px";
        placeRow(list, option, row);
        option.shows = { caption: null, selected: null, count: -1, current: false };
        list.spacer.appendChild(option);
        list.shown.set(row, option);
      }
      const shows = option.shows, caption = list.captions[row], selected = list.selected[row];
      if (shows.caption !== caption) option.textContent = shows.caption = caption;
      if (shows.selected !== selected) option.setAttribute("aria-selected", String(shows.selected = selected));
      if (shows.count !== count) option.setAttribute("aria-setsize", String(shows.count = count));
      if (shows.current !== (row === list.current)) option.classList.toggle("current", shows.current = !shows.current);
    }
    const active = list.current >= 0 && list.shown.has(list.current) ? list.shown.get(list.current).id : "";
    if (list.active !== active) {
      list.active = active;
      if (active) list.element.setAttribute("aria-activedescendant", active);
      else list.element.removeAttribute("aria-activedescendant");
    }
  }

  // The core's changes come in bursts: the list shows them once the burst is over.
  function changed(list) {
    if (list.pending) return;
    list.pending = true;
    queueMicrotask(() => {
      list.pending = false;
      if (lists[list.id] === list) render(list);
    });
  }

  function forgetShown(list) {
    for (const option of list.shown.values()) option.remove();
    list.shown.clear();
  }

  // ----- a list's view (EntryListView, in WebProgram.cpp's PageList) -----

  // EntryListView::EntriesAppended(int first, int last), the captions as an array
  function appendRows(id, captions) {
    const l = lists[id];
    for (const caption of captions) {
      l.captions.push(caption);
      l.selected.push(false);
    }
    const first = l.captions.length - captions.length;
    if (l.viewHeight > 0) measureRows(l, first, l.captions.length - 1);
    else if (l.widths) l.unmeasured = Math.min(l.unmeasured, first);
    changed(l);
  }
  // EntryListView::EntriesAppended(int first, int last), the captions as one text, a line each
  function appendLines(id, text) { appendRows(id, text.slice(0, -1).split("\n")); }
  // EntryListView::EntryDeleted(int index): the rows behind the removed one move up a place, each
  // keeping its element.
  function deleteRow(id, index) {
    const l = lists[id];
    l.captions.splice(index, 1);
    l.selected.splice(index, 1);
    if (l.stale) {  // the rows still to read behind the removed one move up with it
      let [a, b] = l.stale;
      if (index < a) --a;
      if (index <= b) --b;
      l.stale = a <= b ? [a, b] : null;
    }
    if (l.widths && l.widths.splice(index, 1)[0] === l.widest) findWidest(l);
    if (index < l.unmeasured) --l.unmeasured;
    const removed = l.shown.get(index);
    if (removed) removed.remove();
    const moved = new Map();
    for (const [row, option] of l.shown) {
      if (row < index) moved.set(row, option);
      else if (row > index) {
        placeRow(l, option, row - 1);
        moved.set(row - 1, option);
      }
    }
    l.shown = moved;
    changed(l);
  }
  // EntryListView::EntriesCleared(): also where a view comes back to a list, which then tells it
  // every row it holds
  function clearRows(id) {
    const l = lists[id];
    l.captions = [];
    l.selected = [];
    l.stale = null;
    if (l.widths) l.widths = [];
    l.widest = 0;
    l.unmeasured = Infinity;
    forgetShown(l);
    changed(l);
  }
  // EntryListView::EntriesExchanged(int i, int j), for each of the two rows
  function setRow(id, index, caption, selected) {
    const l = lists[id];
    l.captions[index] = caption;
    l.selected[index] = selected;
    measureRows(l, index, index);
    findWidest(l);
    changed(l);
  }
  // EntryListView::EntriesChanged(int first, int last): the page reads the captions of the rows
  // that it shows as it renders them, so that a sort of ten thousand rows costs the rows in view.
  // A list that scrolls sideways reads them all at once, to measure them.
  function rowsChanged(id, first, last) {
    const l = lists[id];
    l.stale = l.stale ? [Math.min(l.stale[0], first), Math.max(l.stale[1], last)] : [first, last];
    if (l.widths) {
      readChanged(l, first, last);
      measureRows(l, first, last);
      findWidest(l);
    }
    changed(l);
  }
  // EntryListView::SelectionChanged(int index)
  function setSelected(id, index, selected) {
    lists[id].selected[index] = selected;
    changed(lists[id]);
  }
  // EntryListView::SelectionsChanged(int first, int last), with the rows' flags
  function setSelectedFrom(id, first, flags) {
    flags.forEach((selected, i) => { lists[id].selected[first + i] = selected; });
    changed(lists[id]);
  }

  // ----- the window port (WindowPort.h): one function for each command -----

  // WindowPort::SetText(ControlId control, const std::string& text)
  function setText(id, value) {
    const c = controls[id];
    if (c.legend) c.legend.textContent = value;
    else if (c.description.kind === "edit") c.element.value = value;
    else c.element.textContent = value;
  }
  // WindowPort::Text(ControlId control) const
  function text(id) {
    const c = controls[id];
    if (c.legend) return c.legend.textContent;
    return c.description.kind === "edit" ? c.element.value : c.element.textContent;
  }
  // WindowPort::SetEnabled(ControlId control, bool enabled)
  function setEnabled(id, enabled) {
    const e = controls[id].element;
    if (e.tagName === "INPUT" || e.tagName === "BUTTON") e.disabled = !enabled;
    else e.setAttribute("aria-disabled", String(!enabled));
  }
  // WindowPort::SetBounds(ControlId control, Rect bounds)
  function setBounds(id, left, top, width, height) {
    place(controls[id].element, { left, top, width, height }, !controls[id].description.autoSize);
  }
  // WindowPort::SetPanelText(ControlId control, int panel, const std::string& text)
  function setPanelText(id, panel, value) { controls[id].panels[panel].textContent = value; }
  // WindowPort::SetPanelBevel(ControlId control, int panel, PanelBevel bevel), raised or lowered
  function setPanelBevel(id, panel, raised) { controls[id].panels[panel].classList.toggle("raised", raised); }
  // WindowPort::SetKeyboardRow(ControlId list, int row); -1: the list itself shows the focus
  function setKeyboardRow(id, row) {
    const l = lists[id];
    l.current = row;
    l.element.classList.toggle("no-current", row < 0);
    changed(l);
  }
  // WindowPort::SetTopRow(ControlId list, int row)
  function setTopRow(id, row) {
    lists[id].topRow = row;
    changed(lists[id]);
  }
  // WindowPort::SetFocus(ControlId control)
  function setFocus(id) { controls[id].element.focus(); }
  // WindowPort::SetWindow(WindowCommand command): "show", "showInactive", "showMinimised", "hide"
  // or "minimise"; a minimised window stands as an entry in the bar at the desktop's foot, and the
  // program's ("minimise") has the keyboard there. The page has no window manager but this: the
  // windows stack, and look active, as these commands say.
  function setWindow(id, command) {
    const entry = forms[id], win = entry.element, appears = win.hidden;
    win.hidden = command !== "show" && command !== "showInactive";
    setBarEntry(entry, command === "minimise" || command === "showMinimised");
    if (command === "minimise") entry.barEntry.focus();
    if (win.hidden) return;
    // A window that appears beyond the screen's right edge comes onto it, as a desktop keeps it
    // there; one that the user has dragged there stays where it is.
    if (appears && !document.body.classList.contains("stacked") && win.offsetLeft + win.offsetWidth > window.innerWidth)
      win.style.left = Math.max(0, window.innerWidth - win.offsetWidth) + "px";
    fitToScreen(entry);
    if (command === "show") raise(entry);
  }
  // WindowPort::OpenMenu(Point at, std::span<const RunMenuItem> items)
  function openMenuAt(id, x, y, items) {
    const at = screenPoint(forms[id], x, y);
    showMenu(at.x, at.y, items);
  }

  function setBarEntry(entry, shown) {
    if (!shown || entry.barEntry) {
      if (!shown && entry.barEntry) entry.barEntry.remove();
      if (!shown) entry.barEntry = null;
      return;
    }
    const caption = entry.description.caption;
    const e = element("button", { type: "button", className: "bar-entry", "data-form": entry.description.name,
                                  "aria-label": model.texts.restoreWindow + caption, title: caption },
                      document.getElementById("taskbar"));
    icon(e);
    element("span", { text: caption }, e);
    e.addEventListener("click", () => core.restored(entry.description.id));
    entry.barEntry = e;
  }

  // The run's menu, at a point of the screen; the keyboard goes through it as through a desktop's.
  function accessKeyOf(caption) {
    const at = caption.indexOf("&");
    return at >= 0 ? caption[at + 1].toLowerCase() : "";
  }

  function showMenu(x, y, menuItems) {
    closeMenu();
    const returnFocus = document.activeElement;
    const menu = element("div", { className: "menu", role: "menu", "aria-label": model.texts.runMenu }, document.body);
    const choose = (item) => {
      if (!item.enabled) return;
      closeMenu();
      core.menuChosen(item.command);
    };
    const items = menuItems.map((item) => {
      const e = element("div", { role: "menuitem", tabindex: "-1" }, menu);
      const at = item.caption.indexOf("&");
      e.append(item.caption.slice(0, at));
      element("u", { text: item.caption[at + 1] }, e);
      e.append(item.caption.slice(at + 2));
      if (!item.enabled) e.setAttribute("aria-disabled", "true");
      e.addEventListener("click", () => choose(item));
      return { item, e, key: accessKeyOf(item.caption) };
    });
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

  // ----- a picture that the core draws (the timeline), through its drawing port -----

  // By the picture's identifier: { id, name, element (it scrolls), spacer (as high as the picture),
  // canvas (as large as the view, moved along with it), description, bars, pending }.
  const pictures = [];
  let drawing = null;  // while the core draws: the canvas's context and the line height

  function buildPicture(c, e, parent) {
    const spacer = element("div", { className: "rows" }, e);
    const picture = { id: c.id, name: c.name, element: e, spacer, canvas: element("canvas", {}, spacer),
                      description: element("div", { id: "c-" + c.name + "-text", hidden: "" }, parent),
                      lineHeight: c.lineHeight, fontHeight: c.fontHeight, bars: 0, pending: false };
    e.setAttribute("aria-describedby", picture.description.id);
    pictures[c.id] = picture;
    e.addEventListener("scroll", () => drawSoon(picture), { passive: true });
    // A picture that the user sizes, or that comes out of a hidden window, draws what it shows now.
    new ResizeObserver(() => drawSoon(picture)).observe(e);
    e.addEventListener("focus", () => describe(picture));
  }

  // Its words are asked for while it has the focus, where a screen reader reads them: a picture of
  // a long run is many lines, which no step needs to cross while nobody listens.
  function describe(picture) {
    const words = core.pictureText(picture.id);
    if (picture.description.textContent !== words) picture.description.textContent = words;
  }

  // A picture out of sight asks for no frame: it draws when its window shows it (its size changes).
  function drawSoon(picture) {
    if (picture.pending || picture.element.closest("section").hidden) return;
    picture.pending = true;
    requestAnimationFrame(() => {
      picture.pending = false;
      draw(picture);
    });
  }

  function draw(picture) {
    const e = picture.element, width = e.clientWidth, height = e.clientHeight;
    if (e.closest("section").hidden || !width || !height) return;
    const canvas = picture.canvas, scale = window.devicePixelRatio || 1, top = e.scrollTop;
    if (canvas.width !== Math.round(width * scale) || canvas.height !== Math.round(height * scale)) {
      canvas.width = Math.round(width * scale);
      canvas.height = Math.round(height * scale);
      canvas.style.width = width + "px";
      canvas.style.height = height + "px";
    }
    canvas.style.top = top + "px";
    const context = canvas.getContext("2d");
    // The core draws in the whole picture's pixels: the view's top row is the canvas's first.
    context.setTransform(scale, 0, 0, scale, 0, -top * scale);
    context.font = picture.fontHeight + "px " + getComputedStyle(e).fontFamily;
    context.textBaseline = "middle";
    drawing = { context, lineHeight: picture.lineHeight };
    try {
      picture.bars = core.drawPicture(picture.id, width, top, height);
    } finally {
      drawing = null;
    }
    if (document.activeElement === e) describe(picture);
  }

  // WindowPort::PictureChanged(ControlId picture, int height)
  function pictureChanged(id, height) {
    pictures[id].spacer.style.height = height + "px";
    drawSoon(pictures[id]);
  }
  // DrawingPort::FillRect(Rect rect, ChartColour colour)
  function drawFill(x, y, width, height, colour) {
    drawing.context.fillStyle = colour;
    drawing.context.fillRect(x, y, width, height);
  }
  // DrawingPort::Line(Point from, Point to, ChartColour colour), one pixel wide, both ends included
  function drawLine(x0, y0, x1, y1, colour) {
    const c = drawing.context;
    if (x0 === x1 || y0 === y1) {  // upright or level: on whole pixels, its last one included
      c.fillStyle = colour;
      c.fillRect(Math.min(x0, x1), Math.min(y0, y1), Math.abs(x1 - x0) + 1, Math.abs(y1 - y0) + 1);
      return;
    }
    c.strokeStyle = colour;
    c.lineWidth = 1;
    c.beginPath();
    c.moveTo(x0 + 0.5, y0 + 0.5);
    c.lineTo(x1 + 0.5, y1 + 0.5);
    c.stroke();
  }
  // DrawingPort::Text(Point at, TextAlign align, std::string_view text, ChartColour colour)
  function drawText(x, y, align, value, colour) {
    const c = drawing.context;
    c.fillStyle = colour;
    c.textAlign = align;
    c.fillText(value, x, y + drawing.lineHeight / 2);
  }
  // DrawingPort::TextWidth(std::string_view text) const
  function textWidth(value) { return Math.ceil(drawing.context.measureText(value).width); }

  // What the picture of that control drew when it was last drawn, drawn now: the bars of crossings.
  function barsDrawn(name) {
    const picture = pictures.find(p => p && p.name === name);
    draw(picture);
    return picture.bars;
  }

  // ----- the program's port (WindowPort.h's ProgramPort) -----

  // ProgramPort::SetTimerEnabled(bool enabled): one tick on each callback of a 10 ms interval.
  // The browser holds at most one late callback, so ticks that fall due while the page is busy
  // are not stored up.
  function setTimerEnabled(enabled) {
    if (!enabled) {
      if (timer !== null) clearInterval(timer);
      timer = null;
    } else if (timer === null) {
      timer = setInterval(() => core.timerFired(), model.timerInterval);
    }
  }

  function iconSvg(kind) {
    const svg = kind === "error"
      ? '<circle cx="16" cy="16" r="14" fill="#f00" stroke="#800000"/><path d="M10 10l12 12M22 10L10 22" stroke="#fff" stroke-width="3.5"/>'
      : '<circle cx="16" cy="16" r="14" fill="#fff" stroke="#000080" stroke-width="2"/><rect x="14.5" y="13" width="3" height="11" fill="#000080"/><rect x="14.5" y="7.5" width="3" height="3" fill="#000080"/>';
    return '<svg class="icon" viewBox="0 0 32 32" aria-hidden="true">' + svg + "</svg>";
  }

  // ProgramPort::ShowBox(const BoxDescription& box), the icon "error" or "information": the box
  // opens at once, over any box already open, and takes the input. Its OK button closes it, and so
  // do Enter and Esc anywhere in it; the core then hears of it (boxClosed).
  function showBox(title, kind, message) {
    // The first box of all has the plain ids; one over it, ids of its own.
    const id = openBoxes.length ? "-" + ++boxSerial : "";
    const dialog = element("dialog", { className: "box", role: "alertdialog", "aria-modal": "true", tabindex: "-1",
                                       "aria-labelledby": "box-title" + id, "aria-describedby": "box-text" + id },
                           document.body);
    dialog.dataset.icon = kind;
    const bar = element("div", { className: "titlebar" }, dialog);
    element("h2", { id: "box-title" + id, text: title }, bar);
    const body = element("div", { className: "body" }, dialog);
    body.insertAdjacentHTML("beforeend", iconSvg(kind));
    element("p", { id: "box-text" + id, text: message }, body);
    const buttons = element("div", { className: "buttons" }, dialog);
    const ok = element("button", { type: "button", className: "control", text: "OK" }, buttons);
    ok.addEventListener("click", closeBox);
    dialog.addEventListener("keydown", (event) => {
      // The box's one button keeps the focus: Tab and Shift+Tab go round to it.
      if (event.key === "Tab") {
        event.preventDefault();
        ok.focus();
        return;
      }
      if (event.key !== "Enter" && event.key !== "Escape") return;
      event.preventDefault();
      closeBox();
    });
    dialog.addEventListener("cancel", (event) => event.preventDefault());  // Esc closes it as Enter does
    openBoxes.push(dialog);
    dialog.showModal();  // nothing else of the page takes input meanwhile
    ok.focus();
  }
  // The newest box closes; the core then puts the focus back (TController::BoxClosed).
  function closeBox() {
    const dialog = openBoxes.pop();
    if (!dialog) return;
    dialog.close();
    dialog.remove();
    core.boxClosed();
  }
  // ProgramPort::SetClipboardText(const std::string& text)
  function setClipboardText(value) {
    const fallback = () => {
      // Where the page may not write the clipboard itself: the browser's copy of a selected text.
      const area = element("textarea", { "aria-hidden": "true" }, document.body);
      area.value = value;
      area.style.position = "fixed";
      area.style.opacity = "0";
      const focus = document.activeElement;
      area.select();
      try { document.execCommand("copy"); } catch (e) { /* nothing more to try */ }
      area.remove();
      if (focus) focus.focus();
    };
    if (navigator.clipboard && window.isSecureContext) navigator.clipboard.writeText(value).catch(fallback);
    else fallback();
  }
  // ProgramPort::EndProgram(): the page has no program to end; once the event that asked for it
  // is over, it shows that the program has ended, with a way back.
  function endProgram() {
    if (ending) return;
    ending = true;
    queueMicrotask(ended);
  }
  // BoxMeasure::BoxTextWidth(std::string_view text) const: the text's width on one line in the
  // boxes' font.
  function boxTextWidth(text) {
    measurer.font = boxFont();
    return Math.ceil(measurer.measureText(text).width);
  }
  // BoxMeasure::BoxRoomOnScreen() const: the page's window is the screen.
  function boxRoom() {
    const style = getComputedStyle(document.body);
    const lineHeight = parseFloat(style.lineHeight) || parseFloat(style.fontSize) * 1.25;
    return { screenWidth: window.innerWidth, screenHeight: window.innerHeight, lineHeight: Math.ceil(lineHeight) };
  }
  function boxFont() {
    const style = getComputedStyle(document.body);
    return `${style.fontSize} ${style.fontFamily}`;
  }

  // ----- ending and starting again -----

  function ended() {
    ending = false;
    setTimerEnabled(false);
    closeMenu();
    core.end();
    // The address keeps the task, so that a reload or "Spustit znovu" after a close by mistake
    // brings it back.
    for (const f of forms) {
      f.element.remove();
      if (f.barEntry) f.barEntry.remove();
    }
    forms.length = controls.length = lists.length = 0;
    idOf.clear();
    document.getElementById("ended").hidden = false;
    document.getElementById("restart").focus();
  }

  function begin() {
    document.getElementById("ended").hidden = true;
    for (const form of model.forms) buildForm(form);
    for (const entry of forms) fitToScreen(entry);
    core.start();  // the core shows the main window
    core.setPageAddress(location.href.split("#")[0]);  // a copied link to the task opens this page
    core.openTask(location.hash);
  }

  function layoutForScreen() {
    // The design's places need the whole width of its fixed windows side by side; a window that
    // the user sizes is brought onto the screen when it is shown.
    let width = 0;
    for (const form of model.forms)
      if (!form.resizable) width = Math.max(width, form.left + form.clientWidth + 16);
    document.body.classList.toggle("stacked", window.innerWidth < width);
    for (const entry of forms) fitToScreen(entry);
  }

  // Stacked on a screen narrower than the design, a window keeps at least its designed size and
  // its client pans sideways under its title bar where it is wider than the screen; the
  // page scrolls down. Where a finger is the pointer, the window is scaled up so that its
  // smallest row (and with it every button and its text) is a finger's height. The scale is the
  // zoom of the window's client and title bar, so that its content keeps its design coordinates; two
  // fingers still zoom the page.
  const FingerHeight = 24;  // CSS pixels
  const WindowFrame = 6;    // a window's border and padding either side, in page.css
  const StackedMargin = 8;  // a stacked window's margin either side, in page.css
  function fitToScreen(entry) {
    const client = entry.client, bar = entry.element.querySelector(".titlebar");
    if (!document.body.classList.contains("stacked")) {
      client.style.zoom = bar.style.zoom = client.style.maxWidth = "";
      return;
    }
    const rows = model.forms.flatMap(f => f.controls).filter(c => c.rowHeight > 0).map(c => c.rowHeight);
    const scale = matchMedia("(pointer: coarse)").matches ? Math.max(1, FingerHeight / Math.min(...rows)) : 1;
    // The client, which pans, and the title bar scale alike; the frame between them keeps its pixels.
    client.style.zoom = bar.style.zoom = scale > 1 ? String(scale) : "";
    client.style.maxWidth = (document.documentElement.clientWidth - 2 * (StackedMargin + WindowFrame)) / scale + "px";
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
      window.addEventListener("hashchange", addressChanged);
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
      if (forms.length && !ending) keepTask(core.taskFragment());  // unless the program has ended meanwhile
    });
  }

  // A new task in the address of the same tab (a link followed, the address edited) takes the
  // roster's place, as opening it in a new tab would; the page's own writes of the address
  // (keepTask) come as no change.
  function addressChanged() {
    if (!forms.length || ending || location.hash === core.taskFragment()) return;
    core.replaceTask(location.hash);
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

  // WindowPort::Announce(ControlId bar): a screen reader hears the bar's panels through the one
  // live region of the page, #announcer. The panels are no live regions of their own, since a
  // screen reader follows a region as it first finds it and would not reliably be quietened and
  // woken again during a run.
  function announce(id) {
    const bar = controls[id];
    const text = bar.panels.filter(p => !p.hasAttribute("aria-label") && p.textContent)
      .map(p => p.textContent).join(", ");
    const region = document.getElementById("announcer");
    if (region.textContent !== text) region.textContent = text;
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

  return {
    load, taskChanged,
    // the window port
    setText, text, setEnabled, setBounds, setPanelText, setPanelBevel, announce, setKeyboardRow, setTopRow, setFocus,
    setWindow, openMenu: openMenuAt, closeMenu, pictureChanged,
    // the drawing port, and what a picture drew
    drawFill, drawLine, drawText, textWidth, barsDrawn,
    // the program's port
    setTimerEnabled, showBox, setClipboardText, endProgram, boxTextWidth, boxRoom,
    // the lists' views
    appendRows, appendLines, deleteRow, clearRows, setRow, rowsChanged, setSelected, setSelectedFrom,
  };
})();
