// The page's side of the web build, put in front of krumbel.js by the linker (--pre-js): the
// canvas, where the files are, the preferences in IndexedDB, and the helpers the game's
// browser backends call (src/platform/web/*.cpp).

Module.canvas = document.getElementById("canvas");
Module.print = (text) => console.log(text);
Module.printErr = (text) => console.warn(text);

// The page names every file with a hash of its contents, so browsers may keep them for good.
Module.locateFile = (path, prefix) => {
  const version = (window.krumbelVersions || {})[path];
  return prefix + path + (version ? "?v=" + version : "");
};

Module.setStatus = (text) => {
  const status = document.getElementById("status");
  if (status) status.textContent = text.replace(/\(.*\)/, "").replace("...", "…");
};

// Preferences: one IndexedDB object store of {k: key, t: "i" | "f" | "s", v: value}. Everything
// is read before the game starts; each commit of the game is one transaction that applies the
// key's rule against what is stored then, since another tab may have written meanwhile.
Module.krumbelPrefs = {
  db: null,
  persistent: false,
  loaded: [],
  batch: [],
  // Transactions still on their way to storage; the tests wait for none before a reload.
  pending: 0,

  open() {
    return new Promise((resolve) => {
      let request;
      try {
        request = indexedDB.open("krumbel", 1);
      } catch (e) {
        console.warn("preferences: no IndexedDB, progress lasts this visit only", e);
        resolve();
        return;
      }
      request.onupgradeneeded = () => request.result.createObjectStore("prefs", { keyPath: "k" });
      request.onerror = () => {
        console.warn("preferences: IndexedDB cannot be opened, progress lasts this visit only");
        resolve();
      };
      request.onsuccess = () => {
        const db = request.result;
        const all = db.transaction("prefs", "readonly").objectStore("prefs").getAll();
        all.onsuccess = () => {
          this.db = db;
          this.persistent = true;
          this.loaded = all.result.filter((e) => typeof e.k == "string" && "ifs".includes(e.t));
          resolve();
        };
        all.onerror = () => resolve();
      };
    });
  },

  // Whether the stored entry beats the written one under the rule (the numbers of
  // IndexedDbPreferencesStore.cpp): 0 replace, 1 keep higher, 2 keep lower other than 0
  // ("none yet"), 3 keep what is stored. An entry of another type never wins.
  storedWins(stored, written) {
    if (!stored || written.rule == 0) return false;
    if (written.rule == 3) return true;
    if (stored.t != written.t) return false;
    if (written.rule == 1) return stored.v > written.v;
    return stored.v != 0 && stored.v < written.v;
  },

  flush() {
    const batch = this.batch;
    this.batch = [];
    if (!this.db || batch.length == 0) return;
    this.pending++;
    let tx;
    try {
      tx = this.db.transaction("prefs", "readwrite");
    } catch (e) {
      this.pending--;
      console.warn("preferences: cannot save", e);
      this.batch = batch.concat(this.batch);
      return;
    }
    const store = tx.objectStore("prefs");
    for (const written of batch) {
      const read = store.get(written.k);
      read.onsuccess = () => {
        const stored = read.result;
        if (this.storedWins(stored, written)) {
          this.tellKept(stored, written.seq);
        } else {
          store.put({ k: written.k, t: written.t, v: written.v });
        }
      };
    }
    tx.oncomplete = () => this.pending--;
    // A failed transaction (a full disk) raises both error and abort. Its entries wait for the
    // next commit, unless that one writes the same keys anew.
    tx.onabort = () => {
      this.pending--;
      console.warn("preferences: saving failed", tx.error);
      const newer = new Set(this.batch.map((w) => w.k));
      this.batch = batch.filter((w) => !newer.has(w.k)).concat(this.batch);
    };
  },

  tellKept(stored, seq) {
    const key = allocateUTF8(stored.k);
    const text = allocateUTF8(stored.t == "s" ? stored.v : "");
    _krumbel_prefs_kept(key, seq, stored.t.charCodeAt(0), stored.t == "s" ? 0 : stored.v, text);
    _free(key);
    _free(text);
  },
};

Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  addRunDependency("krumbel-prefs");
  Module.krumbelPrefs.open().then(() => removeRunDependency("krumbel-prefs"));
});

// Helpers of the browser services (BrowserServices.cpp).
Module.krumbelPage = {
  // The page lives in play/ beside the server's endpoints.
  serverUrl() {
    const here = new URL(".", location.href);
    return here.pathname.endsWith("/play/") ? new URL("..", here).href : here.href;
  },
  scene() {
    return new URLSearchParams(location.search).get("scene") || "";
  },
  copy(text) {
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch((e) => console.warn("clipboard:", e));
    }
  },
  // The share sheet where the browser has one; false lets the game copy instead.
  share(text) {
    if (!navigator.share) return false;
    navigator.share({ text: text }).catch(() => {});
    return true;
  },
  openLink(url) {
    if (/^https?:\/\//i.test(url)) window.open(url, "_blank", "noopener");
  },
};

// The page's way into the game (PageCalls.h), for its own use and for tests.
Module.krumbelCall = (name, argument) =>
  Module.ccall("krumbel_page_call", "string", ["string", "string"], [name, argument || ""]);

Module.krumbelFirstFrame = () => {
  window.krumbelFirstFrameMs = performance.now();
  document.body.classList.add("running");
};

window.krumbel = Module;
