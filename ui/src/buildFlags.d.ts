/** Set by the build: false only in the browser tests' online build of the interface. */
declare const __ORLENTA_OFFLINE__: boolean;
