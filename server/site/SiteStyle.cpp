/*
 * Supplies the text that Site serves as site.css. The shared colours are named once in :root and
 * reached through var(), so a change of palette is made there. The card and column grids fit their
 * number of columns to the width by themselves, and the media query at the end tightens spacing
 * and type for narrow screens. Site takes the tag from this text when it starts and lets browsers
 * reuse it for an hour, so an edit can take that long to show.
 */
#include "site/SiteStyle.h"

namespace server {

// The view points at a string literal, so it stays valid for the whole run. Rule order matters:
// `.picture img` must follow the shared image rule to undo its 8 / 5 shape, and the media query
// must stay last to override equally specific rules. The header's side padding centres its content
// in 72rem: at 100rem wide it is 14rem a side, and below 74rem it stays at 1rem. Fonts must
// already be on the device, as the page policy allows no font source.
std::string_view SiteStyle() {
    // The game's colours: the rock's dark brown, the buttons' gold, the ink of the sprites.
    return R"css(:root {
  --ground: #1d1619; --panel: #2a2024; --line: #433439; --text: #f4ede4;
  --muted: #b8a898; --gold: #ecc674; --gold-dark: #b48a3a; --own: #ffeb04;
  color-scheme: dark;
}
* { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; }
body {
  margin: 0; background: var(--ground); color: var(--text);
  font: 16px/1.5 "DejaVu Sans", system-ui, -apple-system, "Segoe UI", Roboto, sans-serif;
}
a { color: var(--gold); text-decoration: none; }
a:hover, a:focus-visible { text-decoration: underline; }
header {
  display: flex; flex-wrap: wrap; align-items: center; gap: .25rem 1.5rem;
  padding: .75rem max(1rem, calc((100% - 72rem) / 2));
  background: var(--panel); border-bottom: 2px solid var(--gold-dark);
}
.brand { font-size: 1.4rem; font-weight: bold; letter-spacing: .04em; color: var(--text); }
nav { display: flex; flex-wrap: wrap; gap: .25rem 1.25rem; }
main { max-width: 72rem; margin: 0 auto; padding: 1rem 1rem 3rem; }
h1 { font-size: 1.8rem; margin: .5rem 0 1rem; }
h2 { font-size: 1.3rem; margin: 2rem 0 .75rem; border-bottom: 1px solid var(--line); }
footer { max-width: 72rem; margin: 0 auto; padding: 1rem; color: var(--muted); font-size: .85rem; }
.muted, .empty { color: var(--muted); }
.empty { font-style: italic; }
.cards {
  list-style: none; margin: 0; padding: 0; display: grid; gap: 1rem;
  grid-template-columns: repeat(auto-fill, minmax(14rem, 1fr));
}
.card { background: var(--panel); border: 1px solid var(--line); border-radius: 8px; overflow: hidden; }
.card img, .picture img {
  display: block; width: 100%; aspect-ratio: 8 / 5; object-fit: contain;
  background: #120d10; image-rendering: pixelated;
}
.card .about { padding: .5rem .75rem .75rem; }
.card .title { font-weight: bold; }
.facts { display: flex; flex-wrap: wrap; gap: 0 1rem; color: var(--muted); font-size: .9rem; }
.picture { margin: 0 0 1rem; border: 1px solid var(--line); border-radius: 8px; overflow: hidden; }
.picture img { aspect-ratio: auto; max-height: 70vh; }
.columns { display: grid; gap: 0 2rem; grid-template-columns: repeat(auto-fit, minmax(18rem, 1fr)); }
table { width: 100%; border-collapse: collapse; font-variant-numeric: tabular-nums; }
th, td { padding: .35rem .5rem; text-align: left; border-bottom: 1px solid var(--line); }
th { color: var(--muted); font-weight: normal; font-size: .9rem; }
td.place, th.place { width: 3.5rem; text-align: right; }
td.value, th.value { text-align: right; white-space: nowrap; }
tbody tr:nth-child(odd) { background: rgba(255, 255, 255, .03); }
td.player { overflow-wrap: anywhere; }
.who { color: var(--muted); font-size: .8rem; margin-left: .4rem; font-family: "DejaVu Sans Mono", monospace; }
.pages, .orders { display: flex; flex-wrap: wrap; gap: .5rem 1rem; align-items: center; margin: 1rem 0; }
.orders strong, .pages strong { color: var(--text); }
.stars { color: var(--gold); letter-spacing: .05em; }
@media (max-width: 40rem) {
  body { font-size: 15px; }
  h1 { font-size: 1.45rem; }
  header { padding: .6rem 1rem; }
  .cards { grid-template-columns: repeat(auto-fill, minmax(10rem, 1fr)); gap: .6rem; }
  .who { display: block; margin-left: 0; }
}
)css";
}

}  // namespace server
