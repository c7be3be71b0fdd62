// The working fleet kept in the browser after every change, so that a closed
// tab or a crash loses nothing: IndexedDB rather than localStorage, whose
// 5 MB hold no large fleet and whose writes would hold up the page's thread.
// One record: the fleet as Save Table writes it, its name, its ship count and
// when it was edited. Kept in the database "valdrek-fleet" of the page's origin.
const kStoreName = "valdrek-fleet";
const kWorkingFleet = "working";
// Edits that come quicker than this are written together, when the page is idle:
// the table's bytes of 100,000 ships take the module about 0.1 s to write.
const kStoreDelay = 300;
const kStoreWait = 2000;

class FleetStore {
    constructor() {
        this.database = new Promise((resolve) => {
            let request;
            try {
                request = indexedDB.open(kStoreName, 1);
            } catch {
                resolve(null);
                return;
            }
            request.onupgradeneeded = () => request.result.createObjectStore("fleets");
            request.onsuccess = () => resolve(request.result);
            request.onerror = () => resolve(null); // a browser keeping nothing: the page works on without
        });
        this.pending = null;
        this.timer = 0;
        // A tab being closed or hidden writes what is pending at once.
        const flush = () => this.flush();
        window.addEventListener("pagehide", flush);
        document.addEventListener("visibilitychange", () => {
            if (document.visibilityState === "hidden") flush();
        });
    }

    async request(mode, use) {
        const database = await this.database;
        if (!database) return undefined;
        return new Promise((resolve) => {
            const transaction = database.transaction("fleets", mode);
            const request = use(transaction.objectStore("fleets"));
            transaction.oncomplete = () => resolve(request.result);
            transaction.onerror = transaction.onabort = () => resolve(undefined);
        });
    }

    // The fleet kept, or undefined: {name, bytes, ships, edited}.
    read() {
        return this.request("readonly", (store) => store.get(kWorkingFleet));
    }

    // fleet: a function giving the record, called when it is written.
    keep(fleet) {
        this.pending = fleet;
        clearTimeout(this.timer);
        this.timer = setTimeout(() => requestIdleCallback(() => this.flush(), { timeout: kStoreWait }), kStoreDelay);
    }

    flush() {
        clearTimeout(this.timer);
        if (!this.pending) return Promise.resolve();
        const record = this.pending();
        this.pending = null;
        this.written = this.request("readwrite", (store) => store.put(record, kWorkingFleet));
        return this.written;
    }

    forget() {
        this.pending = null;
        clearTimeout(this.timer);
        return this.request("readwrite", (store) => store.delete(kWorkingFleet));
    }
}
