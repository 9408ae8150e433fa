// Every reference operation in one import: core types and order, parsing, display and addresses.

export * from "./referenceCore";
export * from "./referenceParse";
export * from "./passageDisplay";
export * from "./referenceAddress";
