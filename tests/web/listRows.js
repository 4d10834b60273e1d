// A list's every row as the page shows it, read in the page: the page shows only the rows around
// the view, so a longer list is scrolled through as a user would scroll it, and put back where it
// stood, once a scroll that the page has on its way is done. Each row: its number, text, whether it
// is selected, and the list's count that it states.
"use strict";

async function listRows(list) {
  const seen = new Map();
  const note = () => {
    for (const r of list.querySelectorAll("[role=option]"))
      seen.set(Number(r.dataset.row), { text: r.textContent, selected: r.getAttribute("aria-selected") === "true",
                                         count: Number(r.getAttribute("aria-setsize")) });
  };
  const frames = () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
  await frames();
  note();
  const count = seen.size ? seen.values().next().value.count : 0;
  if (seen.size < count && list.clientHeight > 0) {
    const at = list.scrollTop;
    for (let row = 0; row < count; ++row) {
      if (seen.has(row)) continue;
      list.scrollTop = list.querySelector("[role=option]").offsetHeight * row;
      await frames();
      note();
      if (!seen.has(row)) break;
    }
    list.scrollTop = at;
    await frames();
  }
  return { rows: [...seen.entries()].sort((a, b) => a[0] - b[0]).map(([row, r]) => ({ row, ...r })), count };
}

module.exports = { listRows };
